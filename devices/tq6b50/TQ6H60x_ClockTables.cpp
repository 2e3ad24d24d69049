// The clock tables of CDev_TQ6H60x, row for row. Frequencies on the page are in MHz.
#include "tq6b50/TQ6H60x_ClockTables.h"

#include "frame/TableRows.h"

namespace tq6h60 {

using namespace rows;

namespace {

// Holds the clock description as two tables that meet through field ids. kClockFields says where
// each setting lives, which values it takes and how it reads on the page and in code; ClockField,
// ClockValue and SetClockDouble find their rows there by id. kClockCode is the body of
// SystemClock_Config, which GenSystemClock passes to EmitCodeTable together with the fields, so
// its row order is the order of the generated statements: the PLL members are filled before
// HAL_SCU_SetPLLConfig, and that call precedes HAL_SCU_UpdateMainClock. In the pairs below, the
// position is the field value, so "Enable" must stay second to mean 1.
constexpr TextCode kDisableEnable[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
// A disabled monitor's call is written commented out.
constexpr TextCode kMonitor[] = {{"Disable", "//"}, {"Enable", ""}};

// Describes an on/off field of one oscillator in word 0. The four oscillators sit four bits apart,
// at shifts 0, 4, 8 and 12, so a new row must not reuse one of these places.
constexpr PropDesc Oscillator(int id, const char* name, int shift, const char* help)
{
    // The field is two bits wide but has only two choices, 0 and 1. CalcClockTree counts an
    // oscillator as running at exactly 1, so a 2 or 3 held in the field gives 0 Hz.
    return Choice(id, name, kFieldChoice, {0, shift, 2}, {0, 2}, kDisableEnable, help);
}

// Describes one PLL factor in word 6, where each field holds the factor less one. With a 32 MHz
// input, PREDIV 1, POSTDIV1 5, POSTDIV2 0 and OUTDIV 1, CalcClockTree gets 6 * 32 / 1 / 2 = 96 MHz
// for the VCO and 96 / 2 = 48 MHz for the output.
constexpr PropDesc Divider(int id, const char* name, int shift, int width, std::uint32_t count, const char* help)
{
    // The range ends at the largest value the width can hold, 7 for 3 bits, 15 for 4 and 255 for
    // 8, whereas a Choice row has its number of choices in that place. Change width and limit
    // together.
    return Number(id, name, kFieldInt, {6, shift, width}, {0, count}, "%d", "%d", help);
}

// Describes a computed frequency in MHz. CalcClockTree stores the figures of these rows through
// SetClockDouble, so whatever is put there by other means lasts only until the next computation.
constexpr PropDesc Shown(int id, const char* name, int value, const char* format, const char* help)
{
    // For a double, the first number is an index into the block's value array, not a register
    // word, and shift and width have no use. Each row needs an index of its own; XIN already holds
    // 22.
    return Number(id, name, kFieldDoubleGrey, {value, 0, 0}, {0, 0}, format, "%lf", help);
}

}  // namespace

// The "CLKODIV" help gives the formula as written; the divider applied is the one its texts name.
const PropDesc kClockFields[] = {
    Group("Clock control reg."),
    Oscillator(kLsecon, "LSECON", 12, "Low speed external oscillator control"),
    Oscillator(kLsicon, "LSICON", 8, "Low speed internal oscillator control"),
    Oscillator(kHsicon, "HSICON", 4, "High speed internal oscillator control"),
    Oscillator(kHsecon, "HSECON", 0, "External crystal main oscillator contro"),
    Number(kXin, "XIN(MHz)", kFieldDouble, {22, 0, 0}, {0, 0}, "%.3lf", "%lf", "XTAL Clock frequency in MHz (0 to 16MHz)"),
    Choice(kMclkSource, "MCLK Source", kFieldChoice, {28, 0, 2}, {0, 4},
           {{"LSI", "LSI"}, {"LSE", "LSE"}, {"PLL In", "HSI"}, {"PLL Out", "HSE"}, {nullptr, "PLL"}},
           "Select main clock source and division ratio."),
    Shown(kMclkMHz, "MCLK(MHz)", 23, "%.3lf", "MCLK frequency"),
    Group("PLL control reg."),
    Choice(kPllEnable, "PLL Enable", kFieldChoice, {6, 22, 1}, {0, 2}, kDisableEnable, "Select PLL enable"),
    Choice(kPllSource, "PLL Source", kFieldChoice, {1, 2, 1}, {0, 2}, {{"HSI", "HSI"}, {"HSE(XIN)", "HSE"}},
           "Select PLL Source clock."),
    Choice(kPllMode, "PLL Mode", kFieldChoice, {6, 20, 1}, {0, 2},
           {{"x1", "SCU_PLL_MODE_VCO_EQUAL"}, {"x2", "SCU_PLL_MODE_VCO_DOUBLER"}}, "Select PLL mode"),
    Divider(kPrediv, "PREDIV(R)", 16, 3, 7, "PLL input clock predivider (0 to 7)"),
    Divider(kPostdiv1, "POSTDIV1(N1)", 8, 8, 255, "PLL feedback control 1 (0 to 255)"),
    Divider(kPostdiv2, "POSTDIV2(N2)", 4, 4, 15, "PLL feedback control 2 (0 to 15)"),
    Divider(kOutdiv, "OUTDIV(P)", 0, 4, 15, "PLL output divider control (0 to 15)"),
    Group("Frequency"),
    Shown(kPllInMHz, "PLLIN(MHz)", 21, "%.3lfMHz", "PLL input frequency"),
    Shown(kVcoOutMHz, "VCO OUT", 19, "%.3lfMHz", "PLL VCO output frequency"),
    Shown(kPllOutMHz, "PLL OUT", 20, "%.3lfMHz", "PLL output frequency"),
    Group("Clock Monitoring reg."),
    Choice(kLseMonitor, "LSE Clock Monitor", kFieldChoice, {2, 11, 1}, {0, 2}, kMonitor, "Enable LSE Clock Monitoring"),
    Choice(kHseMonitor, "HSE Clock Monitor", kFieldChoice, {2, 3, 1}, {0, 2}, kMonitor, "Enable HSE Clock Monitoring"),
    Choice(kMclkMonitor, "MCLK Clock Monitor", kFieldChoice, {2, 7, 1}, {0, 2}, kMonitor, "Enable MCLK Clock Monitoring"),
    Choice(kClkoen, "CLKOEN", kFieldChoice, {3, 4, 1}, {0, 2}, kDisableEnable, "Enable Clock output"),
    Choice(kClkodiv, "CLKODIV", kFieldChoice, {3, 0, 4}, {0, 16},
           {{"1/2", "0);\t// 1/2"}, {"1/4", "1);\t// 1/4"}, {"1/6", "2);\t// 1/6"}, {"1/8", "3);\t// 1/8"},
            {"1/10", "4);\t// 1/10"}, {"1/12", "5);\t// 1/12"}, {"1/14", "6);\t// 1/14"}, {"1/16", "7);\t// 1/16"},
            {"1/18", "8);\t// 1/18"}, {"1/20", "9);\t// 1/20"}, {"1/22", "10);\t// 1/22"}, {"1/24", "11);\t// 1/24"},
            {"1/26", "12);\t// 1/26"}, {"1/28", "13);\t// 1/28"}, {"1/30", "14);\t// 1/30"}, {"1/32", "15);\t// 1/32"}},
           "Select the Clock out ratio.\n(CLKO=MCLK/(2xCLKODIV + 1)"),
    Shown(kClkoFreq, "CLKO Freq", 29, "%.1lfMHz", "CLKO Frequency"),
    EndOfTable(),
};

namespace {

// Ties a code line to a single state by giving it as both limits. Each oscillator has a row for 0
// and one for 1, so HSICON at 1 brings the enable call for HSI and leaves out the disable call.
// The argument list tells this overload from the one that builds field rows.
constexpr CodeLine Oscillator(int id, int state, const char* text) { return Open(id, state, state, text); }

}  // namespace

// The mclk_sel line is assembled from rows 22 to 28; the PLL lines are written whether or not
// the PLL is enabled.
const CodeLine kClockCode[] = {
    Write("struct scu_pll_clock_cfg pllcfg;"),
    Write("struct scu_clock_cfg cfg;"),
    Write(""),
    Oscillator(kLsecon, 0, "HAL_SCU_DisableClock(SCU_CLOCK_LSE);\t\t\t// Disable LSE"),
    Oscillator(kLsecon, 1, "HAL_SCU_EnableClock(SCU_CLOCK_LSE);\t\t\t// Enable LSE"),
    Oscillator(kLsicon, 0, "HAL_SCU_DisableClock(SCU_CLOCK_LSI);\t\t\t// Disable LSI"),
    Oscillator(kLsicon, 1, "HAL_SCU_EnableClock(SCU_CLOCK_LSI);\t\t\t// Enable LSI"),
    Oscillator(kHsicon, 0, "HAL_SCU_DisableClock(SCU_CLOCK_HSI);\t\t\t// Disable HSI"),
    Oscillator(kHsicon, 1, "HAL_SCU_EnableClock(SCU_CLOCK_HSI);\t\t\t// Enable HSI"),
    Oscillator(kHsecon, 0, "HAL_SCU_DisableClock(SCU_CLOCK_HSE);\t\t\t// Disable HSE"),
    Oscillator(kHsecon, 1, "HAL_SCU_EnableClock(SCU_CLOCK_HSE);\t\t\t// Enable HSE"),
    Write(""),
    Open(kClkoen, 0, 0, "HAL_SCU_DisableClockOut();"),
    Open(kClkoen, 1, 1, ""),
    ChoiceLine(kClkodiv, "HAL_SCU_EnableClockOut(%s"),
    Line(kCodeCloseA, 0, 0, 0, "\t"),
    Write(""),
    Write("// MCLK/HSE/LSE Monitoring Enable/Disable"),
    ChoiceLine(kMclkMonitor, "%sHAL_SCU_EnableClockMonitor(SCU_MON_CLOCK_MCLK, APP_MCLK_ClockFail_Callback, NULL,0);"),
    ChoiceLine(kLseMonitor, "%sHAL_SCU_EnableClockMonitor(SCU_MON_CLOCK_LSE, APP_LSE_ClockFail_Callback, NULL, 0);"),
    ChoiceLine(kHseMonitor, "%sHAL_SCU_EnableClockMonitor(SCU_MON_CLOCK_HSE, APP_HSE_ClockFail_Callback, NULL, 0);"),
    WriteIf(0, 0, 0, ""),
    Write("+\tcfg.mclk_sel = SCU_CLOCK_"),
    Open(kMclkSource, kMclkLsi, kMclkLsi, "+LSI"),
    Open(kMclkSource, kMclkLse, kMclkLse, "+LSE"),
    Open(kMclkSource, kMclkPllOut, kMclkPllOut, "+PLL"),
    Open(kMclkSource, kMclkPllIn, kMclkPllIn, "+"),
    ChoiceLine(kPllSource, "+%s"),
    Line(kCodeCloseA, 0, 0, 0, "+;\n"),
    DoubleLine(kMclkMHz, "cfg.mclk_hz = %lfe6;"),
    WriteIf(0, 0, 0, ""),
    ChoiceLine(kPllSource, "pllcfg.pclk_src = SCU_PLL_CLOCK_SRC_%s;"),
    ChoiceLine(kPllMode, "pllcfg.p_mode = %s;\t\t\t\t// 0:FOUT==VCO, 1:FOUT==2xVCO, D=0"),
    IntLine(kPrediv, "pllcfg.pre_div = %d;\t\t\t\t// PREDIV(R)"),
    IntLine(kPostdiv1, "pllcfg.post_div1 = %d;\t\t\t// POSTDIV1(N1)"),
    IntLine(kPostdiv2, "pllcfg.post_div2 = %d;\t\t\t// POSTDIV2(N2)"),
    IntLine(kOutdiv, "pllcfg.out_div = %d;\t\t\t// OUTDIV(P)"),
    Write("HAL_SCU_SetPLLConfig(&pllcfg);"),
    Write(""),
    Write("HAL_SCU_UpdateMainClock(&cfg);"),
    Write(""),
    EndOfCode(),
};

}  // namespace tq6h60
