// Table-driven families: clock computation and the clock check.
#include <gtest/gtest.h>

#include <functional>

#include "ShellSequences.h"
#include "table_driven/ClockTables.h"
#include "TableDrivenFixture.h"

using namespace tdtest;
using namespace td;

namespace {

// The output list's messages after RunChecks, without the count line.
std::vector<std::string> Messages(const HeadlessContext& ctx)
{
    std::vector<std::string> out;
    // Starts at 1 to pass over the count line. With an empty list the loop does not run and the
    // result is empty. The substr(4) below removes the four blanks that lead a message, and it
    // would throw std::out_of_range on a line shorter than that.
    for (std::size_t i = 1; i < ctx.output.lines.size(); ++i)
        out.push_back(ctx.output.lines[i].substr(4));
    return out;
}

// Returns the index of the entry that is blamed for the trouble of the given one, or -1 when
// nothing is blamed. The name must be in the device's list, because the result of FindPeri is used
// as an index.
int Blame(const CDev_Parent& dev, const std::string& entry)
{
    return dev.peris[static_cast<std::size_t>(dev.FindPeri(entry))].errTarget;
}

// Pin attribute values. The clock check accepts a crystal pin with 8 and complains about other
// modes, here 4 and, in one row, a plain 1.
constexpr int kAnalog = 8;
constexpr int kInput = 4;

}  // namespace

// One computation: setup changes the settings of a new device, then member selects the entry of
// freq that must equal hz. An empty setup tests the defaults.
struct ClockCase {
    const char* name;
    const char* family;
    std::function<void(TableDrivenFamily&)> setup;
    TdFreq member;
    double hz;
};

TEST(TableDrivenClock, FrequenciesOfTheExamples)
{
    HeadlessContext ctx;
    // The PLL output is the input, divided by PREDIV, times POSTDIV1 + 1, divided by POSTDIV2 + 1
    // and by OUTDIV + 1. HSE at 8 MHz with PREDIV 1 gives 4 MHz, and 34 makes that 35 x 4 = 140
    // MHz. In "N2 and P divide" it is 8 x 12 = 96, then / 2 and / 3, which is 16 MHz. HCLKDIV is a
    // power of two instead: 2 means / 4. The numbers of MCLKSEL differ by family: HSE is 2 on
    // TQ8D406 and 3 on the TQ4D parts.
    const ClockCase cases[] = {
        {"TQ4D new: LSI", "TQ4D35x", [](TableDrivenFamily&) {}, kActLsi, 500000},
        {"TQ4D new: HSE", "TQ4D35x", [](TableDrivenFamily&) {}, kActHse, 8000000},
        {"TQ4D new: no LSE", "TQ4D35x", [](TableDrivenFamily&) {}, kActLse, 0},
        {"TQ4D new: PLL input HSI/4", "TQ4D35x", [](TableDrivenFamily&) {}, kPllIn, 8000000},
        {"TQ4D new: PLL output", "TQ4D35x", [](TableDrivenFamily&) {}, kPllOut, 8000000},
        {"TQ4D new: MCLK from LSI", "TQ4D25x", [](TableDrivenFamily&) {}, kMclk, 500000},
        {"TQ8D406 new: PLL input HSI", "TQ8D40x", [](TableDrivenFamily&) {}, kPllIn, 32000000},
        {"TQ8D406 new: PLCK from LSI", "TQ8D40x", [](TableDrivenFamily&) {}, kPclk, 500000},
        {"LSE on", "TQ4D20x", [](TableDrivenFamily& f) { SetClock(f, kLsecon, 1); }, kActLse, 32000},
        {"LSI off", "TQ4D20x", [](TableDrivenFamily& f) { SetClock(f, kLsicon, 0); }, kActLsi, 0},
        {"PLL 140 MHz from HSE", "TQ4D35x",
         [](TableDrivenFamily& f) { SetClock(f, kPllclksel, 1); SetClock(f, kPrediv, 1); SetClock(f, kPostdiv1, 34); },
         kPllOut, 140000000},
        {"PLL 144 MHz", "TQ4D35x",
         [](TableDrivenFamily& f) { SetClock(f, kPllclksel, 1); SetClock(f, kPrediv, 1); SetClock(f, kPostdiv1, 35); },
         kPllOut, 144000000},
        {"PREDIV /2 at defaults", "TQ4D35x", [](TableDrivenFamily& f) { SetClock(f, kPrediv, 1); }, kPllOut, 4000000},
        {"N2 and P divide", "TQ4D25x",
         [](TableDrivenFamily& f) { SetClock(f, kPostdiv1, 11); SetClock(f, kPostdiv2, 1); SetClock(f, kOutdiv, 2); },
         kPllOut, 16000000},
        {"MCLK from PLL, HCLK /4, PCLK /2", "TQ4D25x",
         [](TableDrivenFamily& f) { SetClock(f, kMclksel, 4); SetClock(f, kHclkdiv, 2); SetClock(f, kPclkdiv, 1); },
         kPclk, 1000000},
        {"TQ8D406 PLL input HSI/4", "TQ8D40x", [](TableDrivenFamily& f) { SetClock(f, kPllprediv, 2); }, kPllIn,
         8000000},
        {"TQ8D406 MCLK from HSE", "TQ8D40x", [](TableDrivenFamily& f) { SetClock(f, kMclksel, 2); }, kMclk, 8000000},
        // A value past the five choices (only a project file can hold one) is held at the last, PLL.
        {"MCLKSEL beyond its choices", "TQ4D20x", [](TableDrivenFamily& f) { f.clock.word[1] = 7; }, kMclk, 8000000},
    };
    for (const ClockCase& c : cases) {
        // A new device per row, so the settings of one example do not reach the next.
        auto dev = SmallDevice(c.family);
        TableDrivenFamily& f = Family(*dev);
        c.setup(f);
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(f.freq[c.member], c.hz) << c.name;
    }
}

TEST(TableDrivenClock, PageDoublesFollowTheComputation)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D35x");
    TableDrivenFamily& f = Family(*dev);
    SetClock(f, kPllclksel, 1);
    SetClock(f, kPrediv, 1);
    SetClock(f, kPostdiv1, 34);
    SetClock(f, kMclksel, 4);
    SetClock(f, kPclkdiv, 1);
    dev->RecalcDerived();
    // The page values are in MHz, whereas freq holds Hz. HSE 8 MHz / 2 x 35 gives a VCO of 140,
    // and the PLL output equals it because POSTDIV2 and OUTDIV keep their defaults. PCLKDIV 1
    // halves the last value to 70.
    EXPECT_DOUBLE_EQ(f.clock.value[kVcoValue], 140.0);
    EXPECT_DOUBLE_EQ(f.clock.value[kPllOutValue], 140.0);
    EXPECT_DOUBLE_EQ(f.clock.value[kMclkValue], 140.0);
    EXPECT_DOUBLE_EQ(f.clock.value[kHclkValue], 140.0);
    EXPECT_DOUBLE_EQ(f.clock.value[kPclkValue], 70.0);
}

TEST(TableDrivenClock, ClockOutput)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        // Raw settings and not frequencies. The enable column is used by the TQ4D rows alone,
        // since on TQ8D406 divider 0 is what switches the output off.
        std::uint32_t enable, input, divider;
        double mhz;
    };
    // TQ4D: MCLK 48 MHz from the PLL (HSE 8 MHz x 6); TQ8D406: MCLK 0.5 MHz from the LSI.
    const Case cases[] = {
        {"TQ4D35x", 1, 2, 3, 8.0},    // "1/6"
        {"TQ4D35x", 1, 2, 0, 48.0},   // "1/1"
        {"TQ4D35x", 0, 2, 3, 0.0},    // CLKOEN "Disable"
        {"TQ4D35x", 1, 5, 1, 24.0},   // PLL "1/2"
        {"TQ8D40x", 0, 1, 0, 0.0},    // "Disable"
        {"TQ8D40x", 0, 1, 1, 0.5},    // "1/1": undivided
        {"TQ8D40x", 0, 1, 2, 0.25},   // "1/2"
        {"TQ8D40x", 0, 1, 3, 0.125},  // "1/4"
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        TableDrivenFamily& f = Family(*dev);
        // Brings MCLK to 48 MHz: HSE 8 MHz times 5 + 1, with MCLK taken from the PLL. TQ8D406
        // keeps its defaults and so runs from the 0.5 MHz LSI. The same divider number means
        // different things in the two: 3 gives 48 / 6 = 8 MHz here and 0.5 / 4 = 0.125 MHz there.
        if (!f.isTQ8D406()) {
            SetClock(f, kPllclksel, 1);
            SetClock(f, kPostdiv1, 5);
            SetClock(f, kMclksel, 4);
            SetClock(f, kClkoen, c.enable);
        }
        SetClock(f, kClkoinsel, c.input);
        SetClock(f, kClkodiv, c.divider);
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(f.clock.value[kClkoValue], c.mhz) << c.family << " divider " << c.divider;
    }
}

TEST(TableDrivenClock, ClockOutputPageValue)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D35x");
    TableDrivenFamily& f = Family(*dev);
    SetClock(f, kPllclksel, 1);
    SetClock(f, kPostdiv1, 5);
    SetClock(f, kMclksel, 4);
    SetClock(f, kClkoinsel, 2);
    SetClock(f, kClkodiv, 3);
    // The settings above went past the page, so the entry is selected after them to show their
    // values.
    Select(*dev, ctx.grid, "Clock");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock out", "CLKOEN", "Enable"));
    // The test does not call RecalcDerived, so this also shows that an edit on the page recomputes
    // the output and refreshes its row.
    EXPECT_EQ(Value(ctx.grid, "Clock out", "CLKO(MHz)"), "8.000");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock out", "CLKOEN", "Disable"));
    // A disabled output computes to 0, and the page shows that as "Error" and not as "0.000".
    EXPECT_EQ(Value(ctx.grid, "Clock out", "CLKO(MHz)"), "Error");
}

TEST(TableDrivenClock, ClockItems)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D35x");
    TableDrivenFamily& f = Family(*dev);
    SetClock(f, kPllclksel, 1);
    SetClock(f, kPostdiv1, 5);  // PLL 48 MHz
    SetClock(f, kUartcsel, 5);
    SetClock(f, kUartcdiv, 2);  // UART item: PLL / 2
    SetClock(f, kWdtcsel, 3);   // WDT item: HSI, divider 0
    SetClock(f, kFrtcsel0, 0);
    SetClock(f, kFrtcdiv0, 4);  // FRT0 item: LSI / 4
    f.clockItems[4] = ClockItem{9, 9, 9.0};  // no selector fills item 5
    // The computation fills an item from its selector and divider. UART takes source 5, the PLL,
    // and 48 MHz / 2 is 24 MHz. FRT0 takes the LSI, and 500 kHz / 4 is 125 kHz. The WDT item has a
    // source but divider 0, and its frequency becomes 0 instead of a division by zero. The item
    // without a selector keeps the three nines it was given.
    dev->RecalcDerived();
    EXPECT_EQ(f.clockItems[10].source, 5);
    EXPECT_EQ(f.clockItems[10].divisor, 2);
    EXPECT_DOUBLE_EQ(f.clockItems[10].freq, 24000000.0);
    EXPECT_EQ(f.clockItems[1].source, 3);
    EXPECT_DOUBLE_EQ(f.clockItems[1].freq, 0.0);
    EXPECT_DOUBLE_EQ(f.clockItems[8].freq, 125000.0);
    EXPECT_EQ(f.clockItems[4].source, 9);
    EXPECT_DOUBLE_EQ(f.clockItems[4].freq, 9.0);
}

TEST(TableDrivenClock, TQ8D406ComputesNoClockItemButTheUartOne)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ8D40x");
    TableDrivenFamily& f = Family(*dev);
    // A recognisable value that must survive the computation, to show that this item is left as it
    // was found.
    f.clockItems[1] = ClockItem{2, 3, 1234.0};
    dev->RecalcDerived();
    EXPECT_DOUBLE_EQ(f.clockItems[1].freq, 1234.0);
    // With the default MCLK of 500 kHz this is 250 kHz. The UART item has index 11 here, while the
    // TQ4D test above finds it at 10.
    EXPECT_DOUBLE_EQ(f.clockItems[11].freq, f.freq[kMclk] * 0.5);
    for (int i = 2; i < 11; ++i)
        EXPECT_EQ(f.clockItems[static_cast<std::size_t>(i)].freq, 0.0);
}

TEST(TableDrivenClock, RecomputationRepaintsAnOpenClockView)
{
    HeadlessContext ctx;
    HeadlessClockView view;
    // The recomputation reaches the view through this global pointer, so it has to be set before
    // the shell sequence runs.
    g_pClockView = &view;
    auto dev = SmallDevice("TQ4D20x");
    // PeripheralSelected takes no device, so the one to recompute has to be made current first.
    MakeCurrentDevice(*dev);
    ShellSequences::PeripheralSelected();  // the shell's recompute
    // Exactly one repaint: none would leave an open view with old numbers, and a second would be
    // needless.
    EXPECT_EQ(view.invalidations, 1);
}

// ---- Clock check -------------------------------------------------------------------------------

TEST(TableDrivenClockCheck, NewTQ4DProjectAsksForTheCrystalPins)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D35x");
    dev->RecalcDerived();
    dev->RunChecks();
    // A new project has HSE on but no pin selected for the crystal, hence one message for XIN and
    // one for XOUT. Both pins belong to port C, which gets the blame, and the list of peripherals
    // is refreshed once for the whole run.
    EXPECT_EQ(ctx.output.lines.front(), "Message count is 2");
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : Select XIN(PC12) port",
                                                       "Clock : Select XOUT(PC13) port"}));
    EXPECT_EQ(Blame(*dev, "Clock"), dev->FindPeri("GPIO-C"));
    EXPECT_EQ(ctx.periList.refreshes, 1);
}

TEST(TableDrivenClockCheck, MessagesAndBlame)
{
    HeadlessContext ctx;
    struct Case {
        const char* name;
        const char* family;
        std::function<void(CDev_Parent&, TableDrivenFamily&)> setup;
        std::vector<std::string> messages;
        const char* blamed;  // nullptr: no blame
    };
    // Meets the crystal test so that a row is left with the messages it is about. Rows that need a
    // wrong pin call UsePin again afterwards and override one of the two. The setups capture this
    // lambda by reference, which works because they run in the loop below while it still exists.
    auto crystalPins = [](CDev_Parent& d) {
        UsePin(d, "XIN", kAnalog);
        UsePin(d, "XOUT", kAnalog);
    };
    // The limits count as allowed: HSE of exactly 16 MHz and MCLK of exactly 140 MHz pass. HSE is
    // range-tested when it feeds the PLL, even with MCLK on the LSI. The output of the PLL is
    // tested on TQ4D35x whether MCLK uses it or not, and the same 4 MHz passes on TQ4D25x.
    const Case cases[] = {
        {"crystal pins in analog mode", "TQ4D25x", [&](CDev_Parent& d, TableDrivenFamily&) { crystalPins(d); }, {},
         nullptr},
        {"XIN not analog", "TQ4D25x",
         [&](CDev_Parent& d, TableDrivenFamily&) { crystalPins(d); UsePin(d, "XIN", kInput); },
         {"Clock : Set Xin(PC12) as Analog port"}, "GPIO-C"},
        {"XOUT not analog", "TQ8D40x",
         [&](CDev_Parent& d, TableDrivenFamily&) { crystalPins(d); UsePin(d, "XOUT", 1); },
         {"Clock : Set XOUT(PC13) as Analog port"}, "GPIO-C"},
        {"HSE off: no crystal test", "TQ8D40x", [](CDev_Parent&, TableDrivenFamily& f) { SetClock(f, kHsecon, 0); }, {},
         nullptr},
        {"XTAL 0 and MCLK from HSE on TQ4D35x", "TQ4D35x",
         [&](CDev_Parent& d, TableDrivenFamily& f) {
             // With XTAL at 0, HSE is 0 Hz as well. TQ4D35x then tells the range message besides
             // the XTAL one and blames the Clock entry, while TQ4D20x in the next row tells the
             // XTAL message alone and blames nothing.
             crystalPins(d);
             f.clock.value[kXtalValue] = 0;
             SetClock(f, kMclksel, 3);
         },
         {"Clock : Set XTAL value error", "Clock : HSE range over - must be set 4MHz ~ 16MHz"}, "Clock"},
        {"XTAL 0 and MCLK from HSE on TQ4D20x", "TQ4D20x",
         [&](CDev_Parent& d, TableDrivenFamily& f) {
             crystalPins(d);
             f.clock.value[kXtalValue] = 0;
             SetClock(f, kMclksel, 3);
         },
         {"Clock : Set XTAL value error"}, nullptr},
        {"HSE 20 MHz feeds the PLL", "TQ4D25x",
         [&](CDev_Parent& d, TableDrivenFamily& f) {
             crystalPins(d);
             f.clock.value[kXtalValue] = 20;
             SetClock(f, kPllclksel, 1);
         },
         {"Clock : HSE range over - must be set 4MHz ~ 16MHz"}, "Clock"},
        {"HSE of exactly 16 MHz", "TQ4D25x",
         [&](CDev_Parent& d, TableDrivenFamily& f) {
             crystalPins(d);
             f.clock.value[kXtalValue] = 16;
             SetClock(f, kMclksel, 3);
         },
         {}, nullptr},
        {"PLL 144 MHz with MCLK from LSI", "TQ4D35x",
         [&](CDev_Parent& d, TableDrivenFamily& f) {
             // 8 MHz / 2 x 36 is 144 MHz, one step of 4 MHz above the upper limit.
             crystalPins(d);
             SetClock(f, kPllclksel, 1);
             SetClock(f, kPrediv, 1);
             SetClock(f, kPostdiv1, 35);
         },
         {"Clock : PLL clock output frequency range over - must be between 8MHz and 140MHz "}, "Clock"},
        {"PLL 4 MHz unused", "TQ4D35x",
         [&](CDev_Parent& d, TableDrivenFamily& f) { crystalPins(d); SetClock(f, kPrediv, 1); },
         {"Clock : PLL clock output frequency range over - must be between 8MHz and 140MHz "}, "Clock"},
        {"PLL 4 MHz on TQ4D25x: no PLL test", "TQ4D25x",
         [&](CDev_Parent& d, TableDrivenFamily& f) { crystalPins(d); SetClock(f, kPrediv, 1); }, {}, nullptr},
        {"MCLK of exactly 140 MHz", "TQ4D25x",
         [&](CDev_Parent& d, TableDrivenFamily& f) {
             crystalPins(d);
             SetClock(f, kPllclksel, 1);
             SetClock(f, kPrediv, 1);
             SetClock(f, kPostdiv1, 34);
             SetClock(f, kMclksel, 4);
         },
         {}, nullptr},
        {"MCLK 128 MHz on TQ4D20x", "TQ4D20x",
         [&](CDev_Parent& d, TableDrivenFamily& f) {
             // 8 MHz x 16 is 128 MHz, above the 120 MHz of this family. The next row uses the same
             // PLL against the 96 MHz of TQ8D406, where the PLL is source 3 of MCLK and not 4.
             crystalPins(d);
             SetClock(f, kPllclksel, 1);
             SetClock(f, kPostdiv1, 15);
             SetClock(f, kMclksel, 4);
         },
         {"Clock : MCLK range over - must be set under 120MHz"}, "Clock"},
        {"MCLK 128 MHz on TQ8D406", "TQ8D40x",
         [&](CDev_Parent& d, TableDrivenFamily& f) {
             crystalPins(d);
             SetClock(f, kPllclksel, 1);
             SetClock(f, kPostdiv1, 15);
             SetClock(f, kMclksel, 3);
         },
         {"Clock : MCLK range over - must be set under 96MHz"}, "Clock"},
        {"LSE on without its pins", "TQ4D20x",
         [&](CDev_Parent& d, TableDrivenFamily& f) { crystalPins(d); SetClock(f, kLsecon, 1); },
         {"Clock : Select SXIN(PD0) port", "Clock : Select SXOUT(PD1) port"}, "GPIO-D"},
        {"LSE pins not analog", "TQ4D20x",
         [&](CDev_Parent& d, TableDrivenFamily& f) {
             // The pins of the main crystal are in order, so the blame on port D comes from the
             // SXIN and SXOUT pins alone.
             crystalPins(d);
             SetClock(f, kLsecon, 1);
             UsePin(d, "SXIN", kInput);
             UsePin(d, "SXOUT", kInput);
         },
         {"Clock : Set SXIN(PD0) as Analog port", "Clock : Set SXOUT(PD1) as Analog port"}, "GPIO-D"},
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        c.setup(*dev, Family(*dev));
        // The range tests look at computed frequencies, so these have to be brought up to date
        // after the setup and before the checks.
        dev->RecalcDerived();
        dev->RunChecks();
        // The texts must match to the character, including the blank that ends the message about
        // the PLL range.
        EXPECT_EQ(Messages(ctx), c.messages) << c.name;
        EXPECT_EQ(Blame(*dev, "Clock"), c.blamed ? dev->FindPeri(c.blamed) : -1) << c.name;
    }
}

TEST(TableDrivenClockCheck, OnlyTheHighestXinPinIsTested)
{
    HeadlessContext ctx;
    CDev_TQ4D25x dev;
    // XIN is offered by pin 1 on port C and pin 2 on port A. The order of the list makes the one
    // on port A the higher pin.
    ASSERT_TRUE(SetPackagePins(dev, {"PC12/XIN", "PA1/XIN", "PC13/XOUT", "VDD"}));
    dev.SelectPinFunc(1, "XIN");
    dev.SelectPinFunc(2, "XIN");
    dev.SelectPinFunc(3, "XOUT");
    dev.Pin(1)->attr = kInput;    // lower pin: not analog, not looked at
    dev.Pin(2)->attr = kAnalog;
    dev.Pin(3)->attr = kAnalog;
    dev.RecalcDerived();
    dev.RunChecks();
    // Compares the whole output, count line included, so nothing else in this small package may
    // complain either.
    EXPECT_EQ(ctx.output.lines, std::vector<std::string>{"Message count is 0"});
    // Now the pin that is looked at loses its analog mode. The message still says PC12, although
    // pin 2 is PA1: the port in the text belongs to the message and is not taken from the pin. The
    // frequencies do not depend on the pin mode, so the checks run again without a new
    // computation.
    dev.Pin(2)->attr = kInput;
    dev.RunChecks();
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{"Clock : Set Xin(PC12) as Analog port"});
}
