// SPI of the TQ8B80x variant: page, edit, refresh, the baud fit, the check and init_SPI.
#include "kinds/spi_tq8b80/SpiTq8b80.h"

#include <cmath>
#include <string>

#include "TextUtil.h"
#include "frame/FitRequest.h"
#include "frame/KindSteps.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq8b80/Tq8b80Steps.h"

namespace spi_tq8b80 {

using namespace pages;

namespace {

// Builds the SPI page, applies its edits, fits the baud divider, checks the pins and writes the
// init function, all tied together by the Kind record at the end. Edits change the register words
// directly, except for the rate, which is kept as a typed request. The fit turns that request into
// the divider word and the rate shown, so it has to run after a rate edit or a clock change. The
// generated code then writes the words as they stand.
constexpr int kPairNoYes = 1, kPairSlaveMaster = 5, kPairLsbMsb = 7;
// Bits 13 to 15 are the Rx, Tx and SS interrupts, which GenInitSpi reads as one 3-bit field.
constexpr int kFirstIrqBit = 13;
// The rate as typed, kept apart from the fitted one the page shows.
constexpr RequestSlots kBaudTyped = TypedValue(kBaud, 0);

void Reset(RegImage& b, int)
{
    // The word holds the divider minus 1, so 2 stands for 3, the smallest divider the fit allows.
    b.word[kBaudDivider] = 2;
    // Splits into 5-bit fields from bit 0: start length 6, burst length 3, stop length 2 (6 + 3 *
    // 32 + 2 * 1024 = 0x866).
    b.word[kDelays] = 0x866;
}

// ---- Page ----------------------------------------------------------------------------------

constexpr const char* kSsControls[] = {"Auto", "Manual", nullptr};
constexpr const char* kPhases[] = {"Start phase", "Next phase", nullptr};
// The index is the value of the 2-bit field, so 2 selects 16 bits and the order must not change.
constexpr const char* kBitCounts[] = {"8", "9", "16", "17", nullptr};

struct DelayItem {
    const char* item;
    int shift;
};
// The page, the edit, the refresh and kItems all work from this table. Its order is also the order
// of the items in "Delay reg.", which the refresh relies on when it writes by index.
constexpr DelayItem kDelayItems[] = {{"Start length", 0}, {"Burst length", 5}, {"Stop length", 10}};

std::string DelayText(const RegImage& b, const DelayItem& d)
{
    return Sprintf("0x%02X", Field(b.word[kDelays], d.shift, 5));
}

// The texts here are the keys that kEdits and OnSpiPropChanged compare with, so a renamed item has
// to change in both places. "Baudrate" must stay first in its group, because RefreshSpiGrid writes
// to index 0.
bool BuildSpiGrid(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t c = b.word[kCtrl];
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.TwoState("SS INT.", kPairDisableEnable, Bit(c, 15));
    page.TwoState("Tx INT.", kPairDisableEnable, Bit(c, 14));
    page.TwoState("Rx INT.", kPairDisableEnable, Bit(c, 13));
    page.Choice("SS output control", kSsControls, Field(c, 12, 1), "Select Auto or Manual");
    page.TwoState("SS port level", kPairLowHigh, Bit(c, 11));
    page.TwoState("Loop back mode", kPairDisableEnable, Bit(c, 10));
    page.TwoState("SS masking", kPairDisableEnable, Bit(c, 9));
    page.TwoState("SS output", kPairDisableEnable, Bit(c, 8));
    page.TwoState("SS polarity", kPairLowHigh, Bit(c, 7));
    page.TwoState("Master/Slave", kPairSlaveMaster, Bit(c, 5));
    page.TwoState("Transmit 1st", kPairLsbMsb, Bit(c, 4));
    page.Choice("Data out at", kPhases, Field(c, 3, 1), "Select Clock phase");
    page.TwoState("Clock polarity", kPairLowHigh, Bit(c, 2));
    page.Choice("Tx/Rx bit count", kBitCounts, Field(c, 0, 2), "Select Tx/Rx bit count");
    page.Group("Baudrate, Enable");
    page.Number("Baudrate", "Specifies baudrate");
    page.TwoState("Enable SPI", kPairNoYes, Bit(b.word[kEnable], 0));
    page.Group("Delay reg.");
    for (const DelayItem& d : kDelayItems)
        page.Text(d.item, DelayText(b, d), "Specifies delay length value");
    return true;
}

// Two-state items are flags and the choice lists are fields with a width. The rate and the delay
// lengths have no row, as they take a number and are handled in OnSpiPropChanged.
constexpr EditRow kEdits[] = {
    {"Control reg.", "SS INT.", EditAction::Flag, kCtrl, 15},
    {"Control reg.", "Tx INT.", EditAction::Flag, kCtrl, 14},
    {"Control reg.", "Rx INT.", EditAction::Flag, kCtrl, 13},
    {"Control reg.", "SS output control", EditAction::Field, kCtrl, 12, 1},
    {"Control reg.", "SS port level", EditAction::Flag, kCtrl, 11},
    {"Control reg.", "Loop back mode", EditAction::Flag, kCtrl, 10},
    {"Control reg.", "SS masking", EditAction::Flag, kCtrl, 9},
    {"Control reg.", "SS output", EditAction::Flag, kCtrl, 8},
    {"Control reg.", "SS polarity", EditAction::Flag, kCtrl, 7},
    {"Control reg.", "Master/Slave", EditAction::Flag, kCtrl, 5},
    {"Control reg.", "Transmit 1st", EditAction::Flag, kCtrl, 4},
    {"Control reg.", "Data out at", EditAction::Field, kCtrl, 3, 1},
    {"Control reg.", "Clock polarity", EditAction::Flag, kCtrl, 2},
    {"Control reg.", "Tx/Rx bit count", EditAction::Field, kCtrl, 0, 2},
    {"Baudrate, Enable", "Enable SPI", EditAction::Flag, kEnable, 0},
};

// The rate is the request every fit starts from; a delay length takes its 5-bit field.
bool OnSpiPropChanged(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    // The table goes first and ends the edit when a row applies; what is left can only be the
    // rate, a delay length or an unknown item.
    if (ApplyEditRows(kEdits, b, e))
        return true;
    if (EqualsNoCase(e.group, "Baudrate, Enable") && EqualsNoCase(e.item, "Baudrate")) {
        KeepRequest(b, kBaudTyped, e.number);
        return true;
    }
    // The number goes into the 5 bits at the item's own shift, leaving the other two lengths in
    // the word alone.
    for (const DelayItem& d : kDelayItems)
        if (EqualsNoCase(e.group, "Delay reg.") && EqualsNoCase(e.item, d.item))
            SetField(b.word[kDelays], d.shift, 5, static_cast<std::uint32_t>(e.number));
    return true;
}

bool RefreshSpiGrid(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    SetGroupItem(grid, "Baudrate, Enable", 0, CDev_Parent::FormatValue3(false, nullptr, b.value[kBaud]));
    // Rewrites all three lengths from the word, so the page shows what the fields really hold.
    for (int i = 0; i < 3; ++i)
        SetGroupItem(grid, "Delay reg.", i, DelayText(b, kDelayItems[i]));
    return true;
}

void FitSpiBauds(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    // Each block is fitted from its typed rate and not from the last fitted one, so repeated clock
    // changes do not pile up rounding.
    for (RegImage& b : family.Blocks(blockSpec.id))
        FitFromRequest(b, kBaudTyped, [&] { FitSpiBaud(b, pclk); });
}

// ---- Check ---------------------------------------------------------------------------------

// Each pin on exactly one pin, in the order SS, SCK, MOSI, MISO (blame: the port), then the
// clock mark (blame: "Clock").
bool CheckSpi(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int n, int& blame) {
        // Collects the result over the loop, so a bad pin does not keep the later pins from being
        // checked.
        bool ok = true;
        for (const std::string& pin : NumberedPins({"SS", "SCK", "MOSI", "MISO"}, n)) {
            // The pins are passed one at a time, so that the count below is made only for a pin
            // that is selected at all.
            if (!PinsSelected(family, entry, {pin}, blame)) {
                ok = false;
            } else if (family.CountPinsUsing(pin) > 1) {
                family.LogMessage("%s : %s is selected more than 1 pin", entry, pin);
                blame = family.FindPeri(entry);
                ok = false;
            }
        }
        // Runs even when a pin has failed, and its result is then returned in place of ok.
        if (AnyTimeMarked(b, {kBaud}))
            return TimeSettingWrong(family, entry, blame);
        return ok;
    });
}

// ---- Generation ----------------------------------------------------------------------------

void GenInitSpi(FamilyFrame& family, const RegImage& b, int n)
{
    // One enabled interrupt of the three is enough for the NVIC lines and the handler.
    const bool irq = Field(b.word[kCtrl], kFirstIrqBit, 3) != 0;
    family.BeginInitFunction("init_SPI%d", n);
    family.WritePeriLine("SPI_Type *SPIn = SPI%d;", n);
    if (irq)
        family.WritePeriLine("NVIC_IntrConfig nvic_config;");
    family.WritePeriLine("");
    // The three words go out whole, ahead of the SPI_Cmd line, so the port is set up before it is
    // enabled. The "Enable SPI" bit is not read here.
    family.WritePeriLine("SPIn->CR = 0x%08X;", b.word[kCtrl]);
    family.WritePeriLine("SPIn->BR = 0x%08X;", b.word[kBaudDivider]);
    family.WritePeriLine("SPIn->LR = 0x%08X;", b.word[kDelays]);
    family.WritePeriLine("");
    family.WritePeriLine("SPI_Cmd(SPIn, ENABLE);");
    // Without an interrupt the function ends with no handler, matching the nvic_config declaration
    // left out above.
    if (!irq) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    shared_tq8b80::WriteNvicConfig(family, Sprintf("IRQ_SPI%d", n), Sprintf("SPI%d", n));
    family.EndInitFunction("SPI%d_Handler(void)", n);
}

// ---- What the page's items take ---------------------------------------------------------------

// The divider's step on the side of the rate typed (3 to 256).
double BaudStep(const ItemPlace& p)
{
    const RegImage& b = *p.block;
    // Compares the typed rate with the fitted one. The divider is the field plus 1, and the limits
    // 3 and 256 must stay those of FitSpiBaud.
    return NearestRateStep(RequestOf(b, kBaudTyped), b.value[kBaud], p.family.BlockClockHz(*p.blocks),
                           Field(b.word[kBaudDivider], 0, 16) + 1.0, 3, 256);
}

// The rate carries both its request and its fitted value, since the two can differ. A delay length
// takes 5 bits, up to 0x1F, and its name comes from kDelayItems so that it matches the page.
constexpr ItemSpec kItems[] = {
    {.group = "Baudrate, Enable", .item = "Baudrate", .takes = NumberAbove(0), .quantity = Quantity::Rate,
     .request = kBaudTyped, .codeValue = kBaud, .step = BaudStep},
    {.group = "Delay reg.", .item = kDelayItems[0].item, .takes = HexBits(5)},
    {.group = "Delay reg.", .item = kDelayItems[1].item, .takes = HexBits(5)},
    {.group = "Delay reg.", .item = kDelayItems[2].item, .takes = HexBits(5)},
};

}  // namespace

// With PCLK at 48 MHz and 10 MHz asked, dividing by 4 gives 12 MHz and by 5 gives 9.6 MHz. The
// nearer one wins, so the field takes 4 and value 4 becomes 9.6 MHz. A request above PCLK / 3,
// here 16 MHz, ends at divider 3.
void FitSpiBaud(RegImage& b, double pclk) { FitRateDivider(b, kBaud, 16, pclk, 3, 256); }

}  // namespace spi_tq8b80

using namespace spi_tq8b80;

const Kind kSpiTq8b80{.items = kItems, .build = BuildSpiGrid, .change = OnSpiPropChanged, .refresh = RefreshSpiGrid,
                      .reset = Reset, .check = CheckSpi, .derive = FitSpiBauds, .generate = GenInitSpi};
