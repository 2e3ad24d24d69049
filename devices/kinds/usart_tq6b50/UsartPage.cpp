// The USART page of the TQ6B50x variant: page, edits, refresh, derived rate and check, in
// the forms of UsartLayout.
#include "kinds/usart_tq6b50/UsartPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "TextUtil.h"
#include "frame/FamilyFrame.h"
#include "frame/FitRequest.h"
#include "frame/KindSteps.h"
#include "frame/PageParts.h"

using namespace pages;

namespace usart_tq6b50 {

namespace {

// Shows a USART block's register image as a property page, takes edits back into it, and works out
// and checks its baud rate. Building and editing use the same group and item names, which is how
// an edit finds its bits. Deriving turns the requested rate and the block clock into a divisor and
// an achieved rate, and refreshing puts the stored rate into the grid. The UsartLayout passed to
// these functions decides which items exist and whether the rate is an integer word or a double.
constexpr const char* kParities[] = {"-", "Even", "Odd", nullptr};
// The position in the list is the value of the field, so 3 means 8 bits; nullptr ends the list.
// Reordering the entries would change what stored blocks mean.
constexpr const char* kBitCounts[] = {"5", "6", "7", "8", "9", nullptr};
constexpr const char* kClockPolarities[] = {"TXD@Rising, RXD@Falling", "TXD@Falling, RXD@Rising", nullptr};
constexpr const char* kEdges[] = {"Sample/Setup", "Setup/Sample", nullptr};
constexpr const char* kStopBits[] = {"1", "2", nullptr};
constexpr const char* kNinthBits[] = {"0", "1", nullptr};
constexpr int kPairNoYes = kUsartPairNoYes, kPairLsbMsb = 7;

// Items of controls 1 and 2 (the exchange item is named by the layout).
constexpr EditRow kEdits[] = {
    {"Control #1 reg.", "Mode", EditAction::Field, kCtrl1, 14, 2},
    {"Control #1 reg.", "Parity", EditAction::Field, kCtrl1, 12, 2},
    {"Control #1 reg.", "bit count", EditAction::Field, kCtrl1, 9, 3},
    {"Control #1 reg.", "SPI Trans 1st", EditAction::Field, kCtrl1, 8, 1},
    {"Control #1 reg.", "SPI Clock Polarity", EditAction::Field, kCtrl1, 7, 1},
    {"Control #1 reg.", "SPI L/T edge", EditAction::Field, kCtrl1, 6, 1},
    {"Control #1 reg.", "Tx empty INT.", EditAction::Flag, kCtrl1, 5},
    {"Control #1 reg.", "Tx complete INT.", EditAction::Flag, kCtrl1, 4},
    {"Control #1 reg.", "Rx complete INT.", EditAction::Flag, kCtrl1, 3},
    {"Control #2 reg.", "UART x2 speed", EditAction::Flag, kCtrl2, 8},
    {"Control #2 reg.", "Master", EditAction::Flag, kCtrl2, 7},
    {"Control #2 reg.", "Loop back", EditAction::Flag, kCtrl2, 6},
    {"Control #2 reg.", "Active SCK @Frame", EditAction::Flag, kCtrl2, 5},
    {"Control #2 reg.", "SPI SS pin", EditAction::Flag, kCtrl2, 4},
    {"Control #2 reg.", "Stop bit count", EditAction::Field, kCtrl2, 2, 1},
};
// Kept apart from kEdits because it applies only when the layout has wakeupItem, the same
// condition under which AddControl1 shows the item.
constexpr EditRow kWakeupEdit[] = {{"Control #1 reg.", "Wakeup INT.", EditAction::Flag, kCtrl1, 2}};
constexpr EditRow kTxRxEdits[] = {
    {"Control #1 reg.", "Enable TX", EditAction::Flag, kCtrl1, 1},
    {"Control #1 reg.", "Enable RX", EditAction::Flag, kCtrl1, 0},
};
// Fields and not flags, because the page offers these bits as the choices "0" and "1".
constexpr EditRow kNinthBitEdits[] = {
    {"Control #2 reg.", "TX 9th bit", EditAction::Field, kCtrl2, 1, 1},
    {"Control #2 reg.", "RX 9th bit", EditAction::Field, kCtrl2, 0, 1},
};

// A shown choice outside `count` choices is the first.
std::uint32_t Shown(std::uint32_t value, std::size_t count) { return value < count ? value : 0; }

// The bits read here have to match the rows of kEdits, kWakeupEdit and kTxRxEdits, or an edit
// would land in a bit other than the one shown.
void AddControl1(const UsartLayout& l, PageBuilder& page, std::uint32_t w)
{
    page.Group("Control #1 reg.");
    // The choice list ends where the layout's modes end.
    const char* modes[5] = {};
    // The array starts as five null pointers, so up to four modes, all that the two-bit field can
    // tell apart, still leave a null to end the list.
    std::copy(l.modes.begin(), l.modes.end(), modes);
    // A stored mode the layout does not list is shown as the first choice, but the word itself is
    // not changed.
    page.Choice("Mode", modes, Shown(Field(w, 14, 2), l.modes.size()), "Select operation mode");
    page.Choice("Parity", kParities, Shown(Field(w, 12, 2), 3), "Select parity");
    page.Choice("bit count", kBitCounts, Field(w, 9, 3), "Select bit count (Async./Sync.)");
    page.TwoState("SPI Trans 1st", kPairLsbMsb, Bit(w, 8));
    page.Choice("SPI Clock Polarity", kClockPolarities, Field(w, 7, 1), "Select SPI Clock Polarity");
    page.Choice("SPI L/T edge", kEdges, Field(w, 6, 1), "Select SPI Leading/Trailing edge");
    page.TwoState("Tx empty INT.", kPairDisableEnable, Bit(w, 5));
    page.TwoState("Tx complete INT.", kPairDisableEnable, Bit(w, 4));
    page.TwoState("Rx complete INT.", kPairDisableEnable, Bit(w, 3));
    if (l.wakeupItem)
        page.TwoState("Wakeup INT.", kPairDisableEnable, Bit(w, 2));
    if (l.txRxEnables) {
        page.TwoState("Enable TX", kPairNoYes, Bit(w, 1));
        page.TwoState("Enable RX", kPairNoYes, Bit(w, 0));
    }
}

void AddControl2(const UsartLayout& l, PageBuilder& page, std::uint32_t w)
{
    page.Group("Control #2 reg.");
    page.TwoState("UART x2 speed", kPairNoYes, Bit(w, 8));
    page.TwoState("Master", kPairNoYes, Bit(w, 7));
    page.TwoState("Loop back", kPairNoYes, Bit(w, 6));
    page.TwoState("Active SCK @Frame", kPairNoYes, Bit(w, 5));
    page.TwoState("SPI SS pin", kPairDisableEnable, Bit(w, 4));
    // The layout names this item, so it has no row in kEdits; ApplyUsartEdit compares the edit
    // with the same name.
    page.TwoState(l.exchangeItem, kPairNoYes, Bit(w, 3));
    page.Choice("Stop bit count", kStopBits, Field(w, 2, 1), "Select Stop bit count (Async./Sync.)");
    if (l.ninthBits) {
        page.Choice("TX 9th bit", kNinthBits, Field(w, 1, 1), "Select 9th bit value (Async./Sync.)");
        page.Choice("RX 9th bit", kNinthBits, Field(w, 0, 1), "Select 9th bit value (Async./Sync.)");
    }
}

void AddControl3(const UsartLayout& l, PageBuilder& page, std::uint32_t w)
{
    page.Group("Control #3 reg.");
    for (const UsartItem& item : l.control3) {
        if (item.choices)
            page.Choice(item.name, item.choices, Field(w, item.shift, item.width), item.help);
        else
            page.TwoState(item.name, item.pair, Bit(w, item.shift));
    }
}

// A two-state item is a flag of its bit; a choice list stores the choice in its field.
bool ApplyControl3Edit(const UsartLayout& l, RegImage& b, const PageEdit& e)
{
    for (const UsartItem& item : l.control3) {
        // A row is built for each item so that layout-defined items go through the same matching
        // and storing as the fixed tables. It lives only for this pass of the loop, which is
        // enough for the one-element span.
        const EditRow row{"Control #3 reg.", item.name, item.choices ? EditAction::Field : EditAction::Flag, kCtrl3,
                          item.shift, item.width};
        if (ApplyEditRows({&row, 1}, b, e))
            return true;
    }
    return false;
}

std::string DataText(const char* format, const RegImage& b, int word)
{
    return Sprintf(format, Field(b.word[word], 0, 8));
}

// The byte the frame read (a hexadecimal one of 8 bits).
void ApplyDataByte(RegImage& b, int word, const PageEdit& e)
{
    // Text that could not be read leaves the byte as it was; the caller still reports the edit as
    // handled.
    if (e.read)
        SetField(b.word[word], 0, 8, static_cast<std::uint32_t>(e.number));
}

// The rate the frame read (above 0): the integer request, or the typed request of the double.
bool ApplyRate(const UsartLayout& l, RegImage& b, const PageEdit& e)
{
    // Unreadable input counts as handled and changes nothing, so the earlier rate stays.
    if (!e.read)
        return true;
    if (l.integerRate)
        b.word[l.rate] = static_cast<std::uint32_t>(e.number);
    else
        KeepRequest(b, TypedRate(l), e.number);
    return true;
}

// The pin functions the mode needs, before the instance number.
std::span<const char* const> ModePins(const UsartLayout& l, std::uint32_t mode)
{
    // These lists are static because the function returns a span onto them, which would dangle
    // with ordinary locals.
    static constexpr const char* kAsync[] = {"TXD1", "RXD1"};
    static constexpr const char* kSync[] = {"TXD1", "RXD1", "SCK1"};
    static constexpr const char* kSpi[] = {"MOSI1", "MISO1", "SCK1"};
    // The pin test has a mask of its own, apart from spiModes. Bit number mode decides: a mask of
    // 0x8 selects the SPI pins for mode 3 only.
    if ((l.spiPinModes >> mode) & 1u)
        return kSpi;
    // The explicit spans keep the lengths; without them both arrays would decay to plain pointers
    // in the conditional.
    return mode == 1 ? std::span<const char* const>(kSync) : std::span<const char* const>(kAsync);
}

// A requested rate of 0 or below; a rate the code carries ("Error" when it is no rate, as
// without a clock).
bool RateWrong(const UsartLayout& l, const RegImage& b)
{
    // The integer word is read as signed, so 0xFFFFFFFF counts as -1 and is reported. The double
    // form tests the derived rate, which DeriveUsartRate leaves negated when there is no usable
    // clock.
    return l.integerRate ? static_cast<std::int32_t>(b.word[l.rate]) <= 0 : !Computed(b.value[l.rate]);
}

}  // namespace

std::uint32_t Mode(const RegImage& b) { return Field(b.word[kCtrl1], 14, 2); }

// spiModes holds one bit per mode: with 0x8 only mode 3 is SPI, as 0x8 >> 3 is 1.
bool IsSpiMode(const UsartLayout& l, std::uint32_t mode) { return (l.spiModes >> mode) & 1u; }

double Rate(const UsartLayout& l, const RegImage& b)
{
    // The step through int32_t keeps a negative word negative; a direct conversion to double would
    // turn it into about 4.29 billion.
    return l.integerRate ? static_cast<double>(static_cast<std::int32_t>(b.word[l.rate])) : b.value[l.rate];
}

bool BuildUsartPage(const UsartLayout& l, PropertyGrid* grid, const RegImage& b)
{
    PageBuilder page(grid);
    AddControl1(l, page, b.word[kCtrl1]);
    AddControl2(l, page, b.word[kCtrl2]);
    if (!l.control3.empty())
        AddControl3(l, page, b.word[kCtrl3]);
    page.Group(kUsartRateGroup);
    // Only a placeholder goes in here; RefreshUsartPage fills in the stored rate.
    if (l.integerRate)
        page.Text("Baudrate", Sprintf("%d", 0), "Specifies baudrate");
    else
        page.Number("Baudrate", "Specifies baudrate");
    if (l.control3Data) {
        page.Group("RTO Data reg.");
        page.Text("RTO Data (Hex)", DataText("%02X", b, kTimeoutData), "Counting number: RTOD[7:0] +1");
        page.Group("Rx Character Detection reg.");
        page.Text("Rx Character Detection Data (Hex)", DataText("%02X", b, kDetectData), "Rx Character Detection Data");
    }
    return true;
}

// Returns true when the edit names an item of this page, even if its value was unreadable. The
// tables are tried in turn and the first match ends the search; optional tables count only when
// the layout shows their items.
bool ApplyUsartEdit(const UsartLayout& l, RegImage& b, const PageEdit& e)
{
    if (ApplyEditRows(kEdits, b, e) || (l.wakeupItem && ApplyEditRows(kWakeupEdit, b, e)) ||
        (l.txRxEnables && ApplyEditRows(kTxRxEdits, b, e)) ||
        (l.ninthBits && ApplyEditRows(kNinthBitEdits, b, e)) || ApplyControl3Edit(l, b, e))
        return true;
    if (EqualsNoCase(e.group, "Control #2 reg.") && EqualsNoCase(e.item, l.exchangeItem)) {
        SetField(b.word[kCtrl2], 3, 1, e.choice != 0);
        return true;
    }
    if (EqualsNoCase(e.group, "Baudrate reg.") && EqualsNoCase(e.item, "Baudrate"))
        return ApplyRate(l, b, e);
    if (!l.control3Data)
        return false;
    if (EqualsNoCase(e.group, "RTO Data reg.") && EqualsNoCase(e.item, "RTO Data (Hex)")) {
        ApplyDataByte(b, kTimeoutData, e);
        return true;
    }
    // The group is built as "Rx Character Detection reg.", with a small r, so this match relies on
    // the comparison ignoring case.
    if (EqualsNoCase(e.group, "Rx Character Detection Reg.") &&
        EqualsNoCase(e.item, "Rx Character Detection Data (Hex)")) {
        ApplyDataByte(b, kDetectData, e);
        return true;
    }
    return false;
}

void RefreshUsartPage(const UsartLayout& l, PropertyGrid* grid, const RegImage& b)
{
    // The word goes through int32_t for its sign and then to long, which is what "%ld" expects.
    if (l.integerRate)
        SetGroupItem(grid, "Baudrate reg.", 0, Sprintf("%ld", static_cast<long>(static_cast<std::int32_t>(b.word[l.rate]))));
    else
        SetGroupItem(grid, "Baudrate reg.", 0, CDev_Parent::FormatValue3(false, nullptr, b.value[l.rate]));
    if (l.control3Data) {
        SetGroupItem(grid, "RTO Data reg.", 0, DataText("0x%02X", b, kTimeoutData));
        SetGroupItem(grid, "Rx Character Detection Reg.", 0, DataText("0x%02X", b, kDetectData));
    }
}

namespace {

// N of the baud register: f / request rounded half up, the request held to [f / 4096, f / k].
double BaudCount(double f, double request, double k)
{
    // Holding the request between f / 4096 and f / k keeps the count between k and 4096. It also
    // means a request of 0 never becomes a division by zero while f is above 0.
    const double held = std::min(f / k, std::max(f / 4096, request));
    // With f = 1,000,000 and a request of 9600 the quotient is 104.17, so the count is 104.
    return std::max(1.0, std::trunc(f / held + 0.5));
}

}  // namespace

// Stores the divisor and the achieved rate for one block. It reads the mode and the double-speed
// bit, so it has to run again after an edit of either, not only after a change of rate or clock.
void DeriveUsartRate(const UsartLayout& l, RegImage& b, double pclkHz)
{
    const bool spi = IsSpiMode(l, Mode(b));
    // SPI divides the clock by 2, and the other modes by 16, or by 8 with "UART x2 speed" on. A 16
    // MHz clock thus gives 8 MHz, 1 MHz or 2 MHz.
    const double f = spi ? pclkHz / 2 : pclkHz / (Bit(b.word[kCtrl2], 8) ? 8 : 16);
    const double k = spi ? 3 : 2;
    // A NaN fails the first test and an infinite clock the second, so the divisions below see only
    // a usable f.
    const bool clocked = f > 0 && std::isfinite(f);
    if (l.integerRate) {
        const auto requested = static_cast<std::int32_t>(b.word[l.rate]);
        // A negative request leaves the old divisor and achieved rate in place. A request of 0
        // goes on and, with a clock, ends at the slowest count, 4096.
        if (requested < 0 || (!clocked && l.keepWithoutClock))
            return;
        const double n = clocked ? BaudCount(f, requested, k) : 1.0;
        // The register holds the count less one: 104 is stored as 103. Without a clock the count
        // of 1 stores 0.
        b.word[l.divisorWord] = static_cast<std::uint32_t>(n) - 1;
        b.value[l.achieved] = clocked ? f / n : 0.0;
        return;
    }
    // The lambda replaces the rate with the achieved one, so the typed request is kept separately
    // under TypedRate and the fit starts from there.
    FitFromRequest(b, TypedRate(l), [&] {
        double& rate = b.value[l.rate];
        // Without a clock that can be divided the rate is kept negated, and the check reports it.
        if (!clocked) {
            // Only a positive rate is negated, so deriving twice without a clock does not flip it
            // back.
            if (rate > 0)
                rate = -rate;
            return;
        }
        const double n = BaudCount(f, rate, k);
        b.word[l.divisorWord] = static_cast<std::uint32_t>(n) - 1;
        // Continuing the example, 1,000,000 / 104 leaves about 9615.38 as the rate in place of
        // 9600.
        rate = f / n;
    });
}

// True for each mode that is neither 1 nor SPI, which takes in a LIN mode as well.
bool AsyncLine(const UsartLayout& l, const ItemPlace& p)
{
    const std::uint32_t mode = Mode(*p.block);
    return mode != 1 && !IsSpiMode(l, mode);
}

double UsartRateStep(const UsartLayout& l, const ItemPlace& p)
{
    // The divider of f counts from k (2, 3 in the SPI modes) to 4096, rounded to the nearest.
    const RegImage& b = *p.block;
    const bool spi = IsSpiMode(l, Mode(b));
    // Must use the same dividers as DeriveUsartRate, or the step would be taken on a different
    // scale from the stored count.
    const double f = p.family.BlockClockHz(*p.blocks) / (spi ? 2 : Bit(b.word[kCtrl2], 8) ? 8 : 16);
    // Undoes the "less one" of the stored divisor; adding 1.0 makes the sum a double, so it cannot
    // wrap.
    const double n = b.word[l.divisorWord] + 1.0;
    // The step gets both the typed and the achieved rate; which slots hold them depends on the
    // integer form, as in DeriveUsartRate.
    const double typed = l.integerRate ? static_cast<std::int32_t>(b.word[l.rate]) : RequestOf(b, TypedRate(l));
    const double achieved = l.integerRate ? b.value[l.achieved] : b.value[l.rate];
    return NearestRateStep(typed, achieved, f, n, spi ? 3 : 2, 4096);
}

void DeriveUsarts(const UsartLayout& l, FamilyFrame& family, const BlockSpec& blockSpec)
{
    // Read once, since all instances of the block share this clock.
    const double clock = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id))
        DeriveUsartRate(l, b, clock);
}

void ResetUsart(const UsartLayout& l, RegImage& b)
{
    // 0x600 is 3 << 9, the choice "8" of the bit count. The other fields become 0: first mode, no
    // parity, interrupts off. Words not set here keep what the caller left in them.
    b.word[kCtrl1] = 0x600;
    if (l.integerRate)
        b.word[l.rate] = 9600;
    else
        b.value[l.rate] = 9600.0;
}

bool CheckUsarts(const UsartLayout& l, FamilyFrame& family, const BlockSpec& blockSpec)
{
    // The first lambda names the pins an instance needs, the second judges its rate. The instance
    // number is appended to the pin name, so instance 2 in an asynchronous mode asks for "TXD12"
    // and "RXD12".
    return CheckPinsAndRate(
        family, blockSpec,
        [&l](const RegImage& b, int n) {
            std::vector<std::string> names;
            for (const char* pin : ModePins(l, Mode(b)))
                names.push_back(pin + std::to_string(n));
            return names;
        },
        [&l](const RegImage& b) { return RateWrong(l, b); });
}

}  // namespace usart_tq6b50
