// TQ6H60x: the clock computation (oscillators, PLL, MCLK, CLKO) with its page values, the
// peripheral clock selectors, and the clock's defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "ShellSequences.h"
#include "TQ6H60xFixture.h"

using namespace h60test;
using namespace tq6h60;

// Runs a table of clock settings, each on a new device: the setup writes fields only, one
// RecalcDerived() then fills the derived members, and both the Hz members and the MHz values of
// ClockValue() are checked against the same row.
TEST(TQ6H60xClock, FrequenciesFollowTheClockSettings)
{
    // Three of the expected results are in Hz, but clkoMHz is in MHz, because it is compared
    // directly with ClockValue(kClkoFreq).
    struct Case {
        const char* what;
        std::function<void(CDev_TQ6H60x&)> setup;
        double mclk, pllIn, pllOut, clkoMHz;
    };
    // The divider and multiplier fields hold one less than their factor. POSTDIV1 7 makes 32 MHz x
    // 8 = 256 MHz, and OUTDIV 1 halves that to 128 MHz. The later PLL rows start from this setup
    // and change single fields.
    const auto hsiPll = [](CDev_TQ6H60x& d) {
        SetClock(d, kHsicon, 1);
        SetClock(d, kPllEnable, 1);
        SetClock(d, kPostdiv1, 7);
        SetClock(d, kOutdiv, 1);
        SetClock(d, kMclkSource, kMclkPllOut);
    };
    const Case cases[] = {
        {"every oscillator off: nothing runs", [](CDev_TQ6H60x&) {}, 0, 0, 0, 0},
        {"LSI", [](CDev_TQ6H60x& d) { SetClock(d, kLsicon, 1); }, 500000, 0, 0, 0},
        {"LSE", [](CDev_TQ6H60x& d) { SetClock(d, kLsecon, 1); SetClock(d, kMclkSource, kMclkLse); }, 32768, 0, 0, 0},
        {"the PLL from the HSI at 128 MHz", hsiPll, 128e6, 32e6, 128e6, 0},
        {"R, N2 and P divide, N1 multiplies",
         [hsiPll](CDev_TQ6H60x& d) {
             hsiPll(d);
             // Field 3 divides by 4, POSTDIV1 23 multiplies by 24, POSTDIV2 1 divides by 2 and
             // OUTDIV 2 divides by 3.
             SetClock(d, kPrediv, 3);
             SetClock(d, kPostdiv1, 23);
             SetClock(d, kPostdiv2, 1);
             SetClock(d, kOutdiv, 2);
         },
         32e6, 32e6, 32e6, 0},  // 24 x 32 MHz / 2 / 4 = 96 MHz, / 3
        {"a disabled PLL gives nothing", [hsiPll](CDev_TQ6H60x& d) { hsiPll(d); SetClock(d, kPllEnable, 0); }, 0, 32e6, 0, 0},
        {"PLL mode x2 does not enter the computation", [hsiPll](CDev_TQ6H60x& d) { hsiPll(d); SetClock(d, kPllMode, 1); },
         128e6, 32e6, 128e6, 0},
        {"MCLK from the PLL input on the HSE",
         [](CDev_TQ6H60x& d) {
             SetClock(d, kHsecon, 1);
             SetClock(d, kPllSource, 1);
             SetClock(d, kMclkSource, kMclkPllIn);
         },
         8e6, 8e6, 0, 0},
        {"MCLK from the PLL input on a disabled HSE",
         [](CDev_TQ6H60x& d) {
             // The HSI runs here but the PLL source points to the HSE, so the PLL input must be 0
             // and must not fall back to the running oscillator.
             SetClock(d, kHsicon, 1);
             SetClock(d, kPllSource, 1);
             SetClock(d, kMclkSource, kMclkPllIn);
         },
         0, 0, 0, 0},
        {"a 12 MHz crystal",
         [](CDev_TQ6H60x& d) {
             // The crystal is held as a double in MHz, so 12.0 has to come out as 12e6 Hz in the
             // members.
             d.SetClockDouble(kXin, 12.0);
             SetClock(d, kHsecon, 1);
             SetClock(d, kPllSource, 1);
             SetClock(d, kMclkSource, kMclkPllIn);
         },
         12e6, 12e6, 0, 0},
        {"CLKO 1/4 of 32 MHz",
         [](CDev_TQ6H60x& d) {
             SetClock(d, kHsicon, 1);
             SetClock(d, kMclkSource, kMclkPllIn);
             SetClock(d, kClkoen, 1);
             // CLKO divides by 2 x (field + 1): field 1 gives 1/4, so 32 MHz becomes 8 MHz.
             SetClock(d, kClkodiv, 1);
         },
         32e6, 32e6, 0, 8.0},
        {"CLKO disabled keeps its divider but gives 0",
         [](CDev_TQ6H60x& d) {
             // CLKOEN stays at its default of 0, so the divider alone must not produce an output
             // frequency.
             SetClock(d, kHsicon, 1);
             SetClock(d, kMclkSource, kMclkPllIn);
             SetClock(d, kClkodiv, 1);
         },
         32e6, 32e6, 0, 0},
        {"a crystal that is no number gives no HSE",
         [](CDev_TQ6H60x& d) {
             // NaN fails every ordered comparison, so a range check written as "refuse if too
             // small or too large" would let it through and spoil every frequency derived from the
             // HSE.
             d.SetClockDouble(kXin, std::numeric_limits<double>::quiet_NaN());
             SetClock(d, kHsecon, 1);
             SetClock(d, kPllSource, 1);
             SetClock(d, kMclkSource, kMclkPllIn);
         },
         0, 0, 0, 0},
        {"a negative crystal gives no HSE",
         [](CDev_TQ6H60x& d) {
             d.SetClockDouble(kXin, -8.0);
             SetClock(d, kHsecon, 1);
             SetClock(d, kPllSource, 1);
             SetClock(d, kMclkSource, kMclkPllIn);
         },
         0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Context and device are made anew for each row, so no field set by one row can reach the
        // next.
        HeadlessContext ctx;
        auto dev = SampleDevice();
        c.setup(*dev);
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(dev->mclkHz, c.mclk);
        EXPECT_DOUBLE_EQ(dev->pllInHz, c.pllIn);
        EXPECT_DOUBLE_EQ(dev->pllOutHz, c.pllOut);
        EXPECT_DOUBLE_EQ(dev->ClockValue(kMclkMHz), c.mclk / 1e6);
        EXPECT_DOUBLE_EQ(dev->ClockValue(kPllInMHz), c.pllIn / 1e6);
        EXPECT_DOUBLE_EQ(dev->ClockValue(kClkoFreq), c.clkoMHz);
        // Checked for every row, but it matters most for the NaN crystal: the nominal HSE
        // frequency must stay a finite number even then.
        EXPECT_TRUE(std::isfinite(dev->hseNomHz));
        // The nominal LSE frequency does not depend on LSECON; it is 32768 Hz also in the rows
        // that leave the LSE off.
        EXPECT_DOUBLE_EQ(dev->lseNomHz, 32768.0);
    }
}

// Drives the same computation through the page's texts. There is no explicit recomputation here:
// each edit has to bring the computed items up to date by itself.
TEST(TQ6H60xClock, ClockPageShowsTheComputedValues)
{
    Session s;
    ASSERT_TRUE(s.Select("Clock"));
    // After the reset nothing runs: the computed items show "Error".
    for (const auto& [group, item] : {std::pair{"Clock control reg.", "MCLK(MHz)"}, {"Frequency", "PLLIN(MHz)"},
                                      {"Frequency", "VCO OUT"}, {"Frequency", "PLL OUT"},
                                      {"Clock Monitoring reg.", "CLKO Freq"}})
        EXPECT_EQ(s.Value(group, item), "Error") << item;
    // XIN is a setting and not a result, so it shows its value while the computed items show
    // "Error".
    EXPECT_EQ(s.Value("Clock control reg.", "XIN(MHz)"), "8.000");
    EXPECT_EQ(s.Value("Clock control reg.", "MCLK Source"), "LSI");

    ASSERT_TRUE(s.Edit("Clock control reg.", "HSICON", "Enable"));
    ASSERT_TRUE(s.Edit("PLL control reg.", "PLL Enable", "Enable"));
    // The page takes the raw field value, not the factor: "7" means x 8.
    ASSERT_TRUE(s.Edit("PLL control reg.", "POSTDIV1(N1)", "7"));
    ASSERT_TRUE(s.Edit("PLL control reg.", "OUTDIV(P)", "1"));
    ASSERT_TRUE(s.Edit("Clock control reg.", "MCLK Source", "PLL Out"));
    ASSERT_TRUE(s.Edit("Clock Monitoring reg.", "CLKOEN", "Enable"));
    // 32 MHz x 8 = 256 MHz at the VCO and 128 MHz after OUTDIV. CLKODIV was not touched, and its
    // field value 0 means 1/2, hence 64 MHz at CLKO.
    EXPECT_EQ(s.Value("Frequency", "VCO OUT"), "256.000MHz");
    EXPECT_EQ(s.Value("Frequency", "PLL OUT"), "128.000MHz");
    EXPECT_EQ(s.Value("Clock control reg.", "MCLK(MHz)"), "128.000");
    EXPECT_EQ(s.Value("Clock Monitoring reg.", "CLKO Freq"), "64.0MHz");

    // Dividers outside their range and a text that is no number are refused and change nothing.
    ASSERT_TRUE(s.Edit("PLL control reg.", "PREDIV(R)", "3"));
    // The accepted 3 is the baseline for the refusal below; with the default 0 in the field, a
    // refused edit could not be told from one that resets it.
    EXPECT_EQ(s.dev->ClockField(kPrediv), 3u);
    // Edit() returns true for a refused value as well, so only the field read afterwards shows
    // whether the value was taken.
    ASSERT_TRUE(s.Edit("PLL control reg.", "PREDIV(R)", "7"));
    EXPECT_EQ(s.dev->ClockField(kPrediv), 3u);
    ASSERT_TRUE(s.Edit("PLL control reg.", "POSTDIV1(N1)", "x"));
    EXPECT_EQ(s.dev->ClockField(kPostdiv1), 7u);
    ASSERT_TRUE(s.Edit("Clock control reg.", "XIN(MHz)", "abc"));
    EXPECT_DOUBLE_EQ(s.dev->ClockValue(kXin), 8.0);
}

// SelectorHz() gives source frequency / divisor, and 0 for whatever has no meaningful result: a
// stopped source, a divisor of 0 or less, an unknown source or an index outside the selectors.
TEST(TQ6H60xClock, SelectorsGiveTheirSourceOverTheirDivisor)
{
    HeadlessContext ctx;
    auto dev = SampleDevice();
    SetClock(*dev, kHsicon, 1);
    SetClock(*dev, kLsicon, 1);
    SetClock(*dev, kMclkSource, kMclkPllIn);
    // Fills the oscillator and MCLK frequencies once. The loop changes only the selector item and
    // does not recompute, so SelectorHz() has to work from the item as it stands at the call.
    dev->RecalcDerived();
    struct Case {
        ClockItem item;
        double hz;
    };
    const Case cases[] = {
        {{0, 4, 0.0}, 125000.0},  // LSI / 4
        {{2, 2, 0.0}, 16e6},      // MCLK / 2
        {{3, 1, 0.0}, 32e6},      // HSI
        {{1, 1, 0.0}, 0.0},       // LSE not running
        {{4, 0, 0.0}, 0.0},       // divisor 0: no clock
        {{3, -2, 0.0}, 0.0},      // a negative divisor from a damaged file: no clock
        {{6, 1, 0.0}, 0.0},       // no such source
        {{-1, 1, 0.0}, 0.0},
    };
    for (const Case& c : cases) {
        dev->periClockSel[4] = c.item;
        EXPECT_DOUBLE_EQ(dev->SelectorHz(4), c.hz) << c.item.source << "/" << c.item.divisor;
    }
    // The selectors are numbered 0 to 8, so 9 and -1 are the nearest indices outside on either
    // side.
    EXPECT_DOUBLE_EQ(dev->SelectorHz(9), 0.0);
    EXPECT_DOUBLE_EQ(dev->SelectorHz(-1), 0.0);
}

// Changes one value of each kind first, so that what ResetDefaults() restores and what it leaves
// alone can both be seen.
TEST(TQ6H60xClock, DefaultsResetTheBlocksButKeepTheSelectors)
{
    HeadlessContext ctx;
    CDev_TQ6H60x dev;
    EXPECT_TRUE(dev.hasClockView);
    EXPECT_DOUBLE_EQ(dev.mclkHz, 32e6);  // until the first recomputation
    EXPECT_DOUBLE_EQ(dev.lseHz, 0.0);

    dev.periClockSel[5] = ClockItem{2, 8, 0.0};
    SetClock(dev, kHsecon, 1);
    dev.SetClockDouble(kXin, 4.0);
    // A value no crystal setting gives here, so 8e6 afterwards proves that the reset also renews
    // the nominal frequency and not just XIN.
    dev.hseNomHz = 1.0;
    dev.Block("I2C", 1)->word[2] = 0;
    dev.Block("UART", 0)->word[11] = 115200;
    dev.ResetDefaults();

    EXPECT_EQ(dev.ClockField(kHsecon), 0u);
    EXPECT_DOUBLE_EQ(dev.ClockValue(kXin), 8.0);
    EXPECT_DOUBLE_EQ(dev.hseNomHz, 8e6);
    // The selector keeps the divisor 8 given above, since the reset covers the clock fields and
    // blocks but not the selectors.
    EXPECT_EQ(dev.periClockSel[5].divisor, 8);
    EXPECT_EQ(dev.Block("I2C", 1)->word[2], 32u);
    EXPECT_EQ(dev.Block("I2C", 1)->word[3], 64u);
    EXPECT_EQ(dev.Block("UART", 0)->word[11], 9600u);
    // Read from an instance that was not changed above: the defaults must reach every UART and
    // USART checked, not only the one that was edited.
    EXPECT_EQ((dev.Block("UART", 1)->word[4] >> 9) & 3u, 3u);
    EXPECT_EQ(dev.Block("USART", 1)->word[10], 9600u);
    EXPECT_EQ((dev.Block("USART", 0)->word[0] >> 9) & 7u, 3u);
    EXPECT_EQ(dev.Block("WDT", 0)->word[0], 0u);
}

// Follows a field change through the shell's recomputation to the open view: repainted once, with
// the new MCLK and with its lists set from the model.
TEST(TQ6H60xClock, RecomputationRepaintsAnOpenClockView)
{
    HeadlessContext ctx;
    auto dev = SampleDevice();
    HeadlessClockView view;
    dev->CreateClockControls(&view);
    g_pClockView = &view;
    SetClock(*dev, kLsicon, 1);
    // The shell sequence takes no device argument, so the device has to be made current before the
    // call.
    MakeCurrentDevice(*dev);
    ShellSequences::PeripheralSelected();  // the shell's recompute
    // The view is a local object; the global pointer must not outlive it, or a later recomputation
    // would reach a destroyed view.
    g_pClockView = nullptr;
    EXPECT_EQ(view.invalidations, 1);
    EXPECT_DOUBLE_EQ(view.mclkHz, 500000.0);
    EXPECT_EQ(view.combos.at(2002)->sel, 1);
}
