// TQ6B75x: the clock computation over the clock block and the clock check's messages and blame.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "EditAcceptance.h"
#include "Tq6b75xFixture.h"

using namespace b75test;
using namespace tq6b75;

namespace {

// Drives a TQ6B75x device through clock settings and compares the resulting frequencies, check
// messages and blamed entry with worked values. A test stores fields in the clock block, has the
// device derive its frequencies with RecalcDerived, and then reads them or calls RunChecks, which
// judges the derived state. Settings made through the property grid take the other way in: the
// edit itself recomputes and runs the checks. Several cases start from Pll48FromHse, the 48 MHz
// setting, and change one field from there. The HeadlessContext comes first in the tests because
// it holds the grid and the output lines they read.
struct Expected {
    double pllIn, vco, pllOut, mclk;
};

}  // namespace

// Table test of the path from the clock fields to PLL input, VCO, PLL output and MCLK. The
// expected numbers are in Hz and in the order of Expected, with 0 for a clock that does not run.
TEST(Tq6b75xClock, ComputationOfTheParts)
{
    HeadlessContext ctx;
    struct Case {
        const char* what;
        std::function<void(CDev_TQ6B75x&)> setup;
        Expected hz;
    };
    const Case cases[] = {
        {"new project: MCLK from LSI, the PLL off", [](CDev_TQ6B75x&) {}, {48e6, 0, 0, 750000}},
        {"PLL from the 8 MHz HSE: 48 x 8 / 4 / 2", Pll48FromHse, {8e6, 48e6, 48e6, 48e6}},
        {"bypass passes the PLL input and still shows the VCO",
         [](CDev_TQ6B75x& d) {
             // PLLEN stays off here, yet a VCO is expected because bypass is on. The dividers
             // count from one: PREDIV 1 divides by 2 and POSTDIV1 5 multiplies by 6, so 8 MHz / 2
             // x 6 gives 24 MHz. The output ignores this and carries the 8 MHz input.
             SetClock(d, kPllclksel, 1);
             SetClock(d, kBypassb, 1);
             SetClock(d, kPrediv, 1);
             SetClock(d, kPostdiv1, 5);
             SetClock(d, kMclksel, 3);
         },
         {8e6, 24e6, 8e6, 8e6}},
        {"output divider P", [](CDev_TQ6B75x& d) { Pll48FromHse(d); SetClock(d, kOutdiv, 2); }, {8e6, 48e6, 16e6, 16e6}},
        {"PLL In follows PLLCLKSEL", [](CDev_TQ6B75x& d) { SetClock(d, kHsicon, 3); SetClock(d, kMclksel, 2); },
         {12e6, 0, 0, 12e6}},
        {"HSE /4 as PLL In", [](CDev_TQ6B75x& d) { SetClock(d, kHsecon, 3); SetClock(d, kPllclksel, 1); SetClock(d, kMclksel, 2); },
         {2e6, 0, 0, 2e6}},
        {"LSE 1/2 in deep sleep", [](CDev_TQ6B75x& d) { SetClock(d, kLsecon, 5); SetClock(d, kMclksel, 1); },
         {48e6, 0, 0, 16384}},
        {"LSI /4", [](CDev_TQ6B75x& d) { SetClock(d, kLsicon, 3); }, {48e6, 0, 0, 187500}},
        {"HSI /32", [](CDev_TQ6B75x& d) { SetClock(d, kHsicon, 6); SetClock(d, kMclksel, 2); }, {1.5e6, 0, 0, 1.5e6}},
        {"a crystal that is not a number runs no HSE",
         [](CDev_TQ6B75x& d) {
             // NaN spreads through arithmetic and never compares equal, so the zeros expected
             // below hold only if the value is stopped before it reaches a frequency.
             d.ClockBlock().value[kXtalValue] = std::numeric_limits<double>::quiet_NaN();
             SetClock(d, kPllclksel, 1);
             SetClock(d, kMclksel, 2);
         },
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new device for each row keeps the settings of one case out of the next.
        auto dev = SmallTq6b75();
        c.setup(*dev);
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(dev->pllInFreq, c.hz.pllIn);
        // The clock block holds the page's numbers in MHz while the device's own members are in
        // Hz, hence the division by 1e6 here and below.
        EXPECT_DOUBLE_EQ(ClockValue(*dev, kVcoValue), c.hz.vco / 1e6);
        EXPECT_DOUBLE_EQ(dev->pllOutFreq, c.hz.pllOut);
        EXPECT_DOUBLE_EQ(ClockValue(*dev, kPllOutValue), c.hz.pllOut / 1e6);
        EXPECT_DOUBLE_EQ(dev->mclkFreq, c.hz.mclk);
        // HCLK and PCLK have no divider of their own in these cases, so both must equal MCLK.
        EXPECT_DOUBLE_EQ(dev->hclkFreq, c.hz.mclk);
        EXPECT_DOUBLE_EQ(dev->pclkFreq, c.hz.mclk);
        for (int v : {kMclkValue, kHclkValue, kPclkValue})
            EXPECT_DOUBLE_EQ(ClockValue(*dev, v), c.hz.mclk / 1e6) << v;
    }
}

TEST(Tq6b75xClock, ClockOutputKeepsItsValueWhileOff)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    SetClock(*dev, kClkoen, 1);
    SetClock(*dev, kClkodiv, 1);
    dev->RecalcDerived();
    EXPECT_DOUBLE_EQ(ClockValue(*dev, kClkoValue), 0.1875);  // 750 kHz / (2 x 2)
    // Had the output stayed on, moving MCLK to the 48 MHz PLL input would give 48 / (2 x 2) = 12
    // MHz. The old 0.1875 below shows that a disabled output is not recomputed.
    SetClock(*dev, kClkoen, 0);
    SetClock(*dev, kMclksel, 2);
    dev->RecalcDerived();
    EXPECT_DOUBLE_EQ(ClockValue(*dev, kClkoValue), 0.1875);
}

// The external timer dividers divide by the stored number itself, unlike the PLL fields: 48 MHz /
// 4 = 12 MHz and 48 MHz / 2 = 24 MHz. A divider of 0 must give 0 Hz and not a division by zero.
TEST(Tq6b75xClock, ExternalTimerClocksAndTheSourceIndex)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    Pll48FromHse(*dev);
    SetClock(*dev, kLsecon, 1);
    SetClock(*dev, kText20csel, 3);  // HSI
    SetClock(*dev, kText20div, 4);
    SetClock(*dev, kText21csel, 1);  // LSE, divider 0
    SetClock(*dev, kText40csel, 5);  // PLL: six sources, not HSE
    SetClock(*dev, kText40div, 2);
    dev->RecalcDerived();
    EXPECT_DOUBLE_EQ(dev->timer20ClkFreq, 12e6);
    EXPECT_DOUBLE_EQ(dev->timer21ClkFreq, 0.0);
    EXPECT_DOUBLE_EQ(dev->timer40ClkFreq, 24e6);
    // The position in this array is the source number that the select fields above also use, such
    // as 1 for LSE, 3 for HSI and 5 for PLL. Number 6 is the first past the end and yields 0.
    const double bySource[] = {750000, 32768, 48e6, 48e6, 8e6, 48e6, 0};
    for (std::uint32_t i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(dev->GetClockSourceFreq(i), bySource[i]) << i;
    // This is what -1 becomes as an unsigned index; it must be rejected like 6 and not wrap into
    // the table.
    EXPECT_DOUBLE_EQ(dev->GetClockSourceFreq(0xFFFFFFFFu), 0.0);

    // TEXT21CSEL keeps "PLL" as well.
    SetClock(*dev, kText21csel, 5);
    SetClock(*dev, kText21div, 1);
    dev->RecalcDerived();
    EXPECT_DOUBLE_EQ(dev->timer21ClkFreq, 48e6);
}

TEST(Tq6b75xClock, SetClockDoubleByFieldId)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    // The function takes the field's id, kXtalMHz, whereas the stored number is read back by its
    // value slot, kXtalValue.
    dev->SetClockDouble(12.5, kXtalMHz);
    EXPECT_DOUBLE_EQ(ClockValue(*dev, kXtalValue), 12.5);
    // A copy, not a reference, so that the comparison after the unknown id sees a write anywhere
    // in the block.
    const RegImage before = dev->ClockBlock();
    dev->SetClockDouble(3.0, 99);  // no such field
    EXPECT_EQ(std::memcmp(&before, &dev->ClockBlock(), sizeof(RegImage)), 0);
    dev->RecalcDerived();
    EXPECT_DOUBLE_EQ(dev->hseFreq, 12.5e6);
}

TEST(Tq6b75xClock, CheckMessagesAndBlame)
{
    HeadlessContext ctx;
    const std::string xin = "    Clock : Select XIN(PF0) port";
    const std::string xout = "    Clock : Select XOUT(PF1) port";
    struct Case {
        const char* what;
        std::function<void(CDev_TQ6B75x&)> setup;
        std::vector<std::string> messages;
        const char* blamed;  // entry of the Clock entry's errTarget, nullptr for -1
    };
    // Picks the functions of pins 16 and 17 so that the two pin messages stay out of cases about
    // something else.
    auto crystal = [](CDev_TQ6B75x& d) {
        d.SelectPinFunc(16, "XIN");
        d.SelectPinFunc(17, "XOUT");
    };
    const Case cases[] = {
        {"new project: the crystal pins, blamed on the port that has them", [](CDev_TQ6B75x&) {}, {xin, xout}, "GPIO-F"},
        {"crystal pins selected", crystal, {}, nullptr},
        {"HSE off needs no pins", [](CDev_TQ6B75x& d) { SetClock(d, kHsecon, 0); }, {}, nullptr},
        {"no crystal value",
         [crystal](CDev_TQ6B75x& d) {
             crystal(d);
             // The message for a zero crystal sets no blame: the row expects a line but an
             // errTarget of -1.
             d.ClockBlock().value[kXtalValue] = 0;
         },
         {"    Clock : Set XTAL value error"}, nullptr},
        {"PLL of 48 MHz from the HSE is in range", [crystal](CDev_TQ6B75x& d) { crystal(d); Pll48FromHse(d); }, {}, nullptr},
        {"PLL input of 48 MHz from the HSI",
         [crystal](CDev_TQ6B75x& d) {
             crystal(d);
             // PLLCLKSEL is still at HSI, so 48 MHz enters the PLL, above the 16 MHz limit. The
             // range is that of the input: the row before has a 48 MHz output and passes.
             SetClock(d, kPllen, 1);
         },
         {"    Clock : PLL range over - must be between 4MHz and 16MHz"}, "Clock"},
        {"PLL from a stopped HSE",
         [](CDev_TQ6B75x& d) {
             // With the HSE off no crystal pins are asked for, and an input of 0 Hz is also below
             // 4 MHz, so two PLL messages come together.
             SetClock(d, kHsecon, 0);
             SetClock(d, kPllclksel, 1);
             SetClock(d, kPllen, 1);
         },
         {"    Clock : PLL clock output frequency is 0Hz, set HSECON HSE/1 or PLLCLKSEL HSI Clock",
          "    Clock : PLL range over - must be between 4MHz and 16MHz"},
         "Clock"},
        // An output typed that the PLL does not give (the page shows "Error" for it) is told
        // once, by the frame, with what was typed and the settings that start the PLL.
        {"a PLL output typed with the PLL off",
         [crystal](CDev_TQ6B75x& d) {
             crystal(d);
             d.ClockBlock().value[kPllTypedValue] = 48;
             d.MarkTyped("Clock", "PLL Control", "PLL Output(MHz)");
         },
         {"    Clock : PLL Output(MHz) 48 cannot be given, set PLLEN Enable or BYPASSB Enable"}, "Clock"},
        {"a PLL output typed, the PLL on from a stopped HSE",
         [](CDev_TQ6B75x& d) {
             SetClock(d, kHsecon, 0);
             SetClock(d, kPllclksel, 1);
             SetClock(d, kPllen, 1);
             // The typed value replaces the 0 Hz message of the case above with one that names the
             // value, and this one comes after the range message.
             d.ClockBlock().value[kPllTypedValue] = 8;
             d.MarkTyped("Clock", "PLL Control", "PLL Output(MHz)");
         },
         {"    Clock : PLL range over - must be between 4MHz and 16MHz",
          "    Clock : PLL Output(MHz) 8 cannot be given, set HSECON HSE/1 or PLLCLKSEL HSI Clock"},
         "Clock"},
        {"MCLK of 56 MHz",
         [crystal](CDev_TQ6B75x& d) {
             crystal(d);
             Pll48FromHse(d);
             // 56 x 8 / 4 / 2 = 56 MHz, past the 48 MHz limit of MCLK, while the PLL input is
             // still a valid 8 MHz.
             SetClock(d, kPostdiv1, 55);
         },
         {"    Clock : MCLK range over - must be set under 48MHz"}, "Clock"},
        {"the last problem is blamed",
         [](CDev_TQ6B75x& d) { Pll48FromHse(d); SetClock(d, kPostdiv1, 55); },
         {xin, xout, "    Clock : MCLK range over - must be set under 48MHz"}, "Clock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dev = SmallTq6b75();
        c.setup(*dev);
        // Must come before RunChecks, since the checks look at derived frequencies that the setup
        // alone has not brought up to date.
        dev->RecalcDerived();
        dev->RunChecks();
        std::vector<std::string> expected{"Message count is " + std::to_string(c.messages.size())};
        expected.insert(expected.end(), c.messages.begin(), c.messages.end());
        // Compares whole lines in order, so an extra message fails as well. The context outlives
        // the row, yet only this run's lines are expected.
        EXPECT_EQ(ctx.output.lines, expected);
        EXPECT_EQ(ErrTarget(*dev, "Clock"), c.blamed ? dev->FindPeri(c.blamed) : -1);
    }
}

TEST(Tq6b75xClock, CrystalPinsWithoutAPortThatOffersThemBlameGpioC)
{
    HeadlessContext ctx;
    CDev_TQ6B75x dev;
    dev.family = "TQ6B75x";
    // Port F is present with PF2 only, so no pin offers XIN or XOUT and the blame cannot follow
    // the function to a port. It then falls back to GPIO-C.
    ASSERT_TRUE(SetPackagePins(dev, {"VDD", "PA0", "PC0", "PC1", "PF2", "VSS"}));
    dev.RecalcDerived();
    dev.RunChecks();
    EXPECT_EQ(ErrTarget(dev, "Clock"), dev.FindPeri("GPIO-C"));
    // The count line and the two pin messages.
    EXPECT_EQ(ctx.output.lines.size(), 3u);
}

// N1, N2, P and R set the PLL's VCO and output, which the page shows (the VCO greyed, as MCLK);
// the PLL output takes what the user asks for, kept apart: a value the dividers do not give
// within 1 % is told with the divider that comes nearer, and the page still shows what they give.
TEST(Tq6b75xClock, ThePllOutputTypedIsJudgedAgainstWhatTheDividersGive)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    Pll48FromHse(*dev);
    // Both crystal pins are set so that the message counts below concern the PLL output alone.
    dev->SelectPinFunc(dev->FindPinByFunc("XIN", 0), "XIN");
    dev->SelectPinFunc(dev->FindPinByFunc("XOUT", 0), "XOUT");
    Select(*dev, ctx.grid, "Clock");
    for (const char* item : {"VCO Clock(MHz)", "MCLK(MHz)"})
        EXPECT_FALSE(ctx.grid.findItem(item)->enabled()) << item;
    Property* pll = ctx.grid.findItem("PLL Control", "PLL Output(MHz)");
    ASSERT_NE(pll, nullptr);
    EXPECT_TRUE(pll->enabled());
    EXPECT_EQ(pll->valueText(), "48.000");
    for (const char* text : {"0", "-48", "48MHz", ""})
        EXPECT_EQ(EditRefusal(*pll, text), "PLL Output(MHz) takes a number above 0 up to 1000000000000.") << text;

    // The deviation is taken against the typed value: (48 - 50) / 50 = -4.0 %, outside the 1 %
    // allowed. The edit is accepted all the same; only a message tells the difference.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL Control", "PLL Output(MHz)", "50"));
    EXPECT_EQ(ctx.grid.findItem("PLL Control", "PLL Output(MHz)")->valueText(), "48.000");
    EXPECT_EQ(ctx.output.lines, (std::vector<std::string>{
                                    "Message count is 1",
                                    "    Clock : PLL Output(MHz) 50 is held to 48.000 (-4.0 %), set a larger POSTDIV1(N1)"}));
    EXPECT_EQ(dev->ClockField(kPostdiv1), 47u);  // what was tried was put back
    // Nearest first: R 4 gives 38.4 MHz, N1 46 gives 47.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL Control", "PLL Output(MHz)", "40"));
    EXPECT_EQ(ctx.output.lines,
              (std::vector<std::string>{"Message count is 1", "    Clock : PLL Output(MHz) 40 is held to 48.000 (+20.0 %), "
                                                              "set PREDIV(R) PLLINCLK/5 or a smaller POSTDIV1(N1)"}));
    // The typed 40 is still remembered, so once the dividers give 40 MHz the message goes away
    // without typing it again.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL Control", "POSTDIV1(N1)", "39"));  // (39 + 1) x 8 / 4 / 2
    EXPECT_EQ(ctx.output.lines, std::vector<std::string>{"Message count is 0"});
    EXPECT_EQ(ctx.grid.findItem("PLL Control", "PLL Output(MHz)")->valueText(), "40.000");
}
