// The UART page of the TQ6B50x variant: page, edits, refresh, divisor and check, in the
// layouts of UartLayout.
#include "kinds/uart_tq6b50/UartPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "TextUtil.h"
#include "frame/KindSteps.h"
#include "frame/PageParts.h"

using namespace pages;

namespace uart_tq6b50 {

namespace {

// Shows a UART's register image on a property page, takes the page's edits back into the image,
// and derives and checks the baud rate. UartLayout tells the functions which words to use and
// which items a family has; a negative `txBufferWord` means no buffer group. Edits change the
// image alone: DeriveUartDivisor then computes divisor and achieved rate from the rate word, and
// RefreshUartPage shows the values kept. The choice lists are indexed by the numbers the build and
// edit functions exchange, so their order matters.
constexpr const char* kParities[] = {"None", "Odd", "Even", "Force 1", "Force 0", nullptr};
constexpr const char* kStopBits[] = {"1bit", "1.5bit, 2bit", nullptr};
constexpr const char* kDataBits[] = {"5bit", "6bit", "7bit", "8bit", nullptr};
constexpr const char* kWaits[] = {"0", "1", "2", "3", "4", "5", "6", "7", nullptr};
constexpr const char* kOddWaits[] = {"1", "3", "5", "7", nullptr};
// Register code by parity choice. Bit 0 turns parity on and the two bits above pick the kind, so
// "Force 1", choice 3, is stored as 5. ParityChoice is the inverse.
constexpr std::uint32_t kParityCodes[] = {0, 1, 3, 5, 7};
constexpr int kPairNoYes = 1, kPairNormalInvert = 8;
constexpr int kLoopBackBit = 4;
constexpr const char* kIrqGroup = "INT. enable reg.";
constexpr const char* kRateGroup = kUartRateGroup;
constexpr const char* kBufferGroup = kUartBufferGroup;

// Items whose choice number is stored as it is. Parity is missing because its choice must first go
// through kParityCodes.
constexpr EditRow kEdits[] = {
    {"Line control reg.", "Stop bit", EditAction::Field, kLineWord, 2, 1},
    {"Line control reg.", "Data bit", EditAction::Field, kLineWord, 0, 2},
    {"Data control reg.", "Rx input", EditAction::Flag, kDataWord, kRxInvertBit},
    {"Data control reg.", "Tx output", EditAction::Flag, kDataWord, kTxInvertBit},
};
// Kept apart so that a family without loop back does not take this edit.
constexpr EditRow kLoopBackEdit[] = {
    {"Data control reg.", "Use Loop back", EditAction::Flag, kDataWord, kLoopBackBit},
};

std::uint32_t ShownWait(const UartLayout& l, const RegImage& b)
{
    // With odd waits, bits 1-2 alone give the list position: wait 5 is binary 101, position 2,
    // shown as "5".
    return l.oddWaits ? Field(b.word[l.waitWord], 1, 2) : Field(b.word[l.waitWord], 0, 3);
}

void ApplyWait(const UartLayout& l, RegImage& b, int choice)
{
    // Inverse of ShownWait: choice 2 is stored as 2 * 2 + 1 = 5. The clamp keeps the result within
    // 1 to 7.
    if (l.oddWaits)
        SetField(b.word[l.waitWord], 0, 3, 2 * static_cast<std::uint32_t>(std::clamp(choice, 0, 3)) + 1);
    else
        SetField(b.word[l.waitWord], 0, 3, static_cast<std::uint32_t>(choice));
}

std::string BufferText(const RegImage& b, int word) { return Sprintf("%d", static_cast<std::int32_t>(b.word[word])); }

bool ApplyBufferSize(const UartLayout& l, RegImage& b, const PageEdit& e)
{
    const int word = EqualsNoCase(e.item, "TxBufferSize")   ? l.txBufferWord
                     : EqualsNoCase(e.item, "RxBufferSize") ? l.rxBufferWord
                                                            : -1;
    if (word >= 0 && e.read)
        b.word[word] = static_cast<std::uint32_t>(e.number);
    // True means the item was recognised, even if its number could not be read and the old size
    // stays.
    return word >= 0;
}

}  // namespace

std::int32_t RequestedRate(const UartLayout& l, const RegImage& b)
{
    return static_cast<std::int32_t>(b.word[l.rateWord]);
}

int ParityChoice(const RegImage& b)
{
    const std::uint32_t code = Field(b.word[kLineWord], 3, 3);
    // An even code has parity off and gives 0; code 5 gives (5 >> 1) + 1 = 3, "Force 1".
    return (code & 1) ? static_cast<int>(code >> 1) + 1 : 0;
}

bool BuildUartPage(const UartLayout& l, PropertyGrid* grid, const RegImage& b)
{
    const std::uint32_t irq = b.word[kIrqWord], line = b.word[kLineWord], data = b.word[kDataWord];
    PageBuilder page(grid);
    page.Group(kIrqGroup);
    for (const UartFlag& f : l.interrupts)
        page.TwoState(f.item, kPairDisableEnable, Bit(irq, f.bit));
    page.Group("Line control reg.");
    page.Choice("Parity", kParities, static_cast<std::uint32_t>(ParityChoice(b)), "Select parity");
    page.Choice("Stop bit", kStopBits, Field(line, 2, 1), "Select Stop bit count");
    page.Choice("Data bit", kDataBits, Field(line, 0, 2), "Select Data bit count");
    page.Group("Data control reg.");
    if (l.loopBack)
        page.TwoState("Use Loop back", kPairNoYes, Bit(data, kLoopBackBit));
    page.TwoState("Rx input", kPairNormalInvert, Bit(data, kRxInvertBit));
    page.TwoState("Tx output", kPairNormalInvert, Bit(data, kTxInvertBit));
    page.Group(kRateGroup);
    // A zero placeholder in the family's number format; the rate in the image appears once
    // RefreshUartPage runs.
    page.Text("Baudrate", l.integerRateText ? Sprintf("%ld", 0L) : Sprintf("%.6lf", 0.0), "Specifies baudrate");
    page.Choice("Wait value", l.oddWaits ? kOddWaits : kWaits, ShownWait(l, b), "Select Wait value");
    if (l.txBufferWord >= 0) {
        page.Group(kBufferGroup);
        page.Text("TxBufferSize", BufferText(b, l.txBufferWord), "UART Tx Buffer Size.");
        page.Text("RxBufferSize", BufferText(b, l.rxBufferWord), "UART Rx Buffer Size.");
    }
    return true;
}

bool ApplyUartEdit(const UartLayout& l, RegImage& b, const PageEdit& e)
{
    if (EqualsNoCase(e.group, kIrqGroup)) {
        for (const UartFlag& f : l.interrupts) {
            // The interrupt items differ by layout, so a one-row table is made for each flag until
            // one matches the edit.
            const EditRow row{kIrqGroup, f.item, EditAction::Flag, kIrqWord, f.bit};
            if (ApplyEditRows({&row, 1}, b, e))
                return true;
        }
        return false;
    }
    if (ApplyEditRows(kEdits, b, e) || (l.loopBack && ApplyEditRows(kLoopBackEdit, b, e)))
        return true;
    if (EqualsNoCase(e.group, "Line control reg.") && EqualsNoCase(e.item, "Parity")) {
        // Keeps the index inside the five entries of kParityCodes.
        const int choice = std::clamp(e.choice, 0, 4);
        SetField(b.word[kLineWord], 3, 3, kParityCodes[choice]);
        return true;
    }
    if (l.txBufferWord >= 0 && EqualsNoCase(e.group, kBufferGroup))
        return ApplyBufferSize(l, b, e);
    if (!EqualsNoCase(e.group, kRateGroup))
        return false;
    if (EqualsNoCase(e.item, "Wait value")) {
        ApplyWait(l, b, e.choice);
        return true;
    }
    if (EqualsNoCase(e.item, "Baudrate")) {
        // An unreadable number leaves the old rate, and the edit still counts as handled.
        if (e.read)
            b.word[l.rateWord] = static_cast<std::uint32_t>(e.number);
        return true;
    }
    return false;
}

// The buffer sizes too, so that a size the edit refused shows the one kept.
void RefreshUartPage(const UartLayout& l, PropertyGrid* grid, const RegImage& b)
{
    // Items are addressed by position, so 0 here, and 0 and 1 for the buffers, rely on the order
    // in which BuildUartPage adds them.
    SetGroupItem(grid, kRateGroup, 0, Sprintf("%ld", static_cast<long>(RequestedRate(l, b))));
    if (l.txBufferWord >= 0) {
        SetGroupItem(grid, kBufferGroup, 0, BufferText(b, l.txBufferWord));
        SetGroupItem(grid, kBufferGroup, 1, BufferText(b, l.rxBufferWord));
    }
}

void ResetUart(const UartLayout& l, RegImage& b)
{
    b.word[l.rateWord] = 9600;
    // Data-bit field 3 is 8 bits; the zero bits above it mean one stop bit and no parity.
    b.word[kLineWord] = 3;
}

void DeriveUarts(const UartLayout& l, FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double clock = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id))
        DeriveUartDivisor(l, b, clock);
}

void DeriveUartDivisor(const UartLayout& l, RegImage& b, double clockHz)
{
    const double r = RequestedRate(l, b);
    // A negative rate leaves the earlier divisor and achieved rate as they were.
    if (r < 0)
        return;
    const FractionalDivisor d = FractionalBaudDivisor(clockHz / l.clockDivider, r);
    b.value[l.achievedRate] = d.achieved;
    // The achieved rate is already stored at this point, so a layout that keeps its old divisor
    // still shows the new result.
    if (d.whole == 0 && l.keepDivisorWithoutClock)
        return;
    // SetField replaces the low 16 bits here and the low 8 below, leaving the rest of both words
    // alone.
    SetField(b.word[l.divisorWord], 0, 16, d.whole);
    SetField(b.word[l.fractionWord], 0, 8, d.fraction);
}

bool CheckUarts(const UartLayout& l, FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int n, int& blame) {
        // A copy for this instance, because its blamed entry may be replaced; instances past the
        // end of `pinBlame` keep the layout's own entry.
        FamilyFrame::PinRule rule = l.pins;
        if (static_cast<std::size_t>(n) < l.pinBlame.size())
            rule.fixedEntry = l.pinBlame[static_cast<std::size_t>(n)];
        // Runs ahead of the rate test, so a pin's blame is already in `blame` when
        // TimeSettingWrong gets it.
        bool good = family.CheckEntryPins(entry, rule, blame);
        if (RequestedRate(l, b) <= 0)
            return TimeSettingWrong(family, entry, blame);
        return good;
    });
}

double UartRateStep(const UartLayout& l, const ItemPlace& p)
{
    const RegImage& b = *p.block;
    // The masks match the widths DeriveUartDivisor writes, so other bits in those words do not
    // distort the step.
    return FractionalBaudStep(RequestedRate(l, b), b.word[l.divisorWord] & 0xFFFFu, b.word[l.fractionWord] & 0xFFu,
                              b.value[l.achievedRate]);
}

}  // namespace uart_tq6b50
