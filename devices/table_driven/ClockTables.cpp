// Clock descriptor and clock code-template tables of the table-driven families, row for row.
// The TQ4D20x and TQ8D406 tables carry one hidden row, "MCLK(MHz)" on double 25, so that
// SystemClock_Config can fill cfg.mclk_hz with MCLK (their templates read HCLK or the PLL
// output there, which is wrong whenever MCLK is not the PLL or HCLK is divided).
#include "table_driven/ClockTables.h"

#include "frame/TableRows.h"

namespace td {
namespace {

using namespace rows;

// Holds the clock page rows and the SystemClock_Config templates as constant tables. A text list
// pairs what the user sees with the string put into generated code; a field table ties an id to a
// text list or number format and to its place in the register image; a code table names those ids
// to fill or skip lines. Template conditions compare the position of the chosen text, so
// reordering a list changes both stored settings and conditions. The TQ4D20x tables are edited
// copies of the TQ4D25x ones, and the pointers at the end publish the results.
constexpr TextCode kOnOff[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
// Shared by the peripheral clock selectors in the MCCR groups. MCLK sits at position 2, which
// pushes HSI, HSE and PLL one place further than in kMclkSel: HSE is 4 here but 3 there, so a
// position from one list must not be used with the other.
constexpr TextCode kSixSources[] = {
    {"LSI", "SCU_MCCR_CSEL_LSI"}, {"LSE", "SCU_MCCR_CSEL_LSE"}, {"MCLK", "SCU_MCCR_CSEL_MCLK"},
    {"HSI", "SCU_MCCR_CSEL_HSI"}, {"HSE", "SCU_MCCR_CSEL_HSE"}, {"PLL", "SCU_MCCR_CSEL_PLL"},
};
// A monitor's code string prefixes its call: "//" comments it out.
constexpr TextCode kMonitor[] = {{"Disable", "//"}, {"Enable", ""}};
// PLL is at position 4, the value that rows 1 and 35 of kCodeTQ4D25x test before writing the PLL
// configuration. Inserting a source ahead of it means changing both conditions.
constexpr TextCode kMclkSel[] = {
    {"LSI", "SCU_CLOCK_LSI"}, {"LSE", "SCU_CLOCK_LSE"}, {"HSI", "SCU_CLOCK_HSI"},
    {"HSE", "SCU_CLOCK_HSE"}, {"PLL", "SCU_CLOCK_PLL"},
};
// Holds complete constant names, because the TQ4D25x template writes them as they are into
// pllcfg.pclk_src. Position 0 is HSI and 1 is HSE.
constexpr TextCode kPllClkSel[] = {{"HSI Clock", "SCU_PLL_CLOCK_SRC_HSI"}, {"HSE Clock", "SCU_PLL_CLOCK_SRC_HSE"}};
// Position k divides by 2 to the power k, so "MCLK/8" is 3 and "MCLK/512" is 9. The chosen
// constant goes into cfg.mclk_div: the generated structure names the divider after its input,
// while the page names it after its output, HCLK.
constexpr TextCode kHclkDiv[] = {
    {"MCLK/1", "SCU_MAIN_CLOCK_DIV_NONE"}, {"MCLK/2", "SCU_MAIN_CLOCK_DIV_2"}, {"MCLK/4", "SCU_MAIN_CLOCK_DIV_4"},
    {"MCLK/8", "SCU_MAIN_CLOCK_DIV_8"}, {"MCLK/16", "SCU_MAIN_CLOCK_DIV_16"}, {"MCLK/32", "SCU_MAIN_CLOCK_DIV_32"},
    {"MCLK/64", "SCU_MAIN_CLOCK_DIV_64"}, {"MCLK/128", "SCU_MAIN_CLOCK_DIV_128"},
    {"MCLK/256", "SCU_MAIN_CLOCK_DIV_256"}, {"MCLK/512", "SCU_MAIN_CLOCK_DIV_512"},
};
// Divides HCLK, not MCLK, so the two dividers multiply: MCLK at 128 MHz with MCLK/2 and HCLK/4
// gives HCLK 64 MHz and PCLK 16 MHz. The constant is written to cfg.hclk_div.
constexpr TextCode kPclkDiv[] = {
    {"HCLK/1", "SCU_AHB_CLOCK_DIV_NONE"}, {"HCLK/2", "SCU_AHB_CLOCK_DIV_2"}, {"HCLK/4", "SCU_AHB_CLOCK_DIV_4"},
    {"HCLK/8", "SCU_AHB_CLOCK_DIV_8"}, {"HCLK/16", "SCU_AHB_CLOCK_DIV_16"},
};
// Same order as kSixSources but with the constants of the clock output call. Two template rows
// build that call together: HSE with divider 1/10 gives
// HAL_SCU_EnableClockOut(SCU_CLOCK_OUT_SEL_HSE, 5).
constexpr TextCode kClkoInSel[] = {
    {"LSI", "SCU_CLOCK_OUT_SEL_LSI"}, {"LSE", "SCU_CLOCK_OUT_SEL_LSE"}, {"MCLK", "SCU_CLOCK_OUT_SEL_MCLK"},
    {"HSI", "SCU_CLOCK_OUT_SEL_HSI"}, {"HSE", "SCU_CLOCK_OUT_SEL_HSE"}, {"PLL", "SCU_CLOCK_OUT_SEL_PLL"},
};
// The code string equals the position. Position 0 passes the clock undivided and position n above
// it divides by 2n, so "1/10" is 5 and "1/30" is 15, the largest value the four-bit field can
// hold.
constexpr TextCode kClkoDiv[] = {
    {"1/1", "0"}, {"1/2", "1"}, {"1/4", "2"}, {"1/6", "3"}, {"1/8", "4"}, {"1/10", "5"}, {"1/12", "6"},
    {"1/14", "7"}, {"1/16", "8"}, {"1/18", "9"}, {"1/20", "10"}, {"1/22", "11"}, {"1/24", "12"},
    {"1/26", "13"}, {"1/28", "14"}, {"1/30", "15"},
};
// The position is R, one less than the divisor: "PLLINCLK/3" is stored as 2. Both templates write
// this field with IntLine, which puts out the number, so the order of the rows decides the
// generated value; the code strings merely agree with it.
constexpr TextCode kPredivTexts[] = {
    {"PLLINCLK/1", "0"}, {"PLLINCLK/2", "1"}, {"PLLINCLK/3", "2"}, {"PLLINCLK/4", "3"},
    {"PLLINCLK/5", "4"}, {"PLLINCLK/6", "5"}, {"PLLINCLK/7", "6"}, {"PLLINCLK/8", "7"},
};
// Position 1 selects the doubled output, in line with the remark that the TQ4D25x template writes
// beside p_mode.
constexpr TextCode kPllMode[] = {{"FOUTx1", "SCU_PLL_MODE_VCO_EQUAL"}, {"FOUTx2", "SCU_PLL_MODE_VCO_DOUBLER"}};
// The bands run from high to low frequency and include their upper end, so an 8 MHz crystal
// belongs to position 2 and a 12 MHz one to position 1. The code strings are null because no row
// of the code templates here names this field; a ChoiceLine for it would first need real strings.
constexpr TextCode kHseISel[] = {
    {"12M<fOUT≤16M", nullptr}, {"8M<fOUT≤12M", nullptr}, {"4M<fOUT≤8M", nullptr}, {"1M<fOUT≤4M", nullptr},
};
// Ordered from the longest time to the shortest, so a higher position means a shorter filter. As
// with kHseISel, the null code strings fit a field that the templates do not write.
constexpr TextCode kHseNfSel[] = {{"23ns", nullptr}, {"18ns", nullptr}, {"13ns", nullptr}, {"8ns", nullptr}};

// The formula uses the stored values, each one less than its factor. With R=3, N1=47, N2=1 and P=1
// it gives 48/4/2/2 = 3, so a 32 MHz PLL input becomes 96 MHz in FOUTx1 mode.
constexpr const char* kPllHelpR = "PLLINCLK predivider (R)\n(N1+1)/(R+1)/(N2+1)/(P+1)";
// N1 is the one multiplier in the formula. Its eight bits give factors from 1 (N1=0) to 256
// (N1=255), so raising N1 raises the output.
constexpr const char* kPllHelpN1 = "Feedback control 1 (N1)\n(N1+1)/(R+1)/(N2+1)/(P+1)";
// N2 has four bits and divides by 1 to 16. It shares word 6 of the image with the other PLL
// fields, at bits 4 to 7, between P below and N1 above.
constexpr const char* kPllHelpN2 = "Feedback control 2 (N2)\n(N1+1)/(R+1)/(N2+1)/(P+1)";
// P takes bits 0 to 3 of the same word and also divides by 1 to 16. Since N2 and P both divide,
// N2=1 with P=3 yields the same ratio as N2=3 with P=1, namely 1/8.
constexpr const char* kPllHelpP = "Output divider control (P)\n(N1+1)/(R+1)/(N2+1)/(P+1)";
// Used by both field tables, although their text lists differ in the code strings.
constexpr const char* kPllModeHelp = "PLL voltage-controlled oscillator (VCO) mode selection";

// The crystal of every table-driven family (its range is declared with the page's items).
constexpr PropDesc kXtalRow = Number(kXtalMHz, "XTAL(MHz)", kFieldDouble, {21, 0, 0}, {0, 0}, "%.3lf", "%lf",
                                     "Specifies external clock frequency : 4 ~ 16MHz");

// ---- CDev_TQ4D25x and CDev_TQ4D35x ----------------------------------------------------------
constexpr PropDesc kFieldsTQ4D25x[] = {
    Group("Clock source control"),
    Choice(kLsecon, "LSECON", kFieldChoice, {0, 7, 1}, {0, 2}, kOnOff, "External crystal sub oscillator control"),
    Choice(kLsicon, "LSICON", kFieldChoice, {0, 5, 1}, {0, 2}, kOnOff, "Low speed internal oscillator control"),
    Choice(kHsicon, "HSICON", kFieldChoice, {0, 3, 1}, {0, 2}, kOnOff, "High speed internal oscillator control"),
    Choice(kHsecon, "HSECON", kFieldChoice, {0, 1, 1}, {0, 2}, kOnOff, "External crystal main oscillator control"),
    kXtalRow,
    Choice(kMclksel, "MCLKSEL", kFieldChoice, {1, 0, 3}, {0, 5}, kMclkSel, "System clock selection"),
    Choice(kPllclksel, "PLLCLKSEL", kFieldChoice, {1, 12, 1}, {0, 2}, kPllClkSel, "PLL clock selection"),
    Choice(kHclkdiv, "HCLKDIV", kFieldChoice, {1, 24, 4}, {0, 16}, kHclkDiv, "Clock divider for HCLK input"),
    Choice(kPclkdiv, "PCLKDIV", kFieldChoice, {1, 16, 3}, {0, 8}, kPclkDiv, "Clock divider for PCLK input"),
    Number(kHclkMHz, "HCLK(MHz)", kFieldDoubleGrey, {22, 0, 0}, {0, 0}, "%.3lf", "%lf", "HCLOCK(MHz)"),
    Number(kPclkMHz, "PCLK(MHz)", kFieldDoubleGrey, {23, 0, 0}, {0, 0}, "%.3lf", "%lf", "PCLOCK(MHz)"),
    Number(kMclkMHz, "MCLK(MHz)", kFieldDoubleGrey, {25, 0, 0}, {0, 0}, "%.3lf", "%lf", "MCLOCK(MHz)"),
    Group("Clock Monitoring"),
    Choice(kHsemnt, "HSEMNT", kFieldChoice, {2, 2, 1}, {0, 2}, kMonitor, "Enable HSE Clock error interrupt"),
    Choice(kMclkie, "MCLKIE", kFieldChoice, {2, 6, 1}, {0, 2}, kMonitor, "Enable MCLK Clock error interrupt"),
    Choice(kLseie, "LSEIE", kFieldChoice, {2, 10, 1}, {0, 2}, kMonitor, "Enable LSE Clock error interrupt"),
    Group("Clock out"),
    Choice(kClkoen, "CLKOEN", kFieldChoice, {3, 4, 1}, {0, 2}, kOnOff, "Enable CLKO clock output"),
    Choice(kClkoinsel, "CLKOINSEL", kFieldChoice, {3, 5, 3}, {0, 6}, kClkoInSel, "Selection of the clock to send a signal from CLKO"),
    Choice(kClkodiv, "CLKODIV", kFieldChoice, {3, 0, 4}, {0, 16}, kClkoDiv, "Clock output divider value"),
    Number(kClkoMHz, "CLKO(MHz)", kFieldDoubleGrey, {24, 0, 0}, {0, 0}, "%.3lf", "%lf", "Clock Output(MHz)"),
    Group("PLL Control"),
    Choice(kPrediv, "PREDIV(R)", kFieldChoice, {6, 16, 3}, {0, 8}, kPredivTexts, kPllHelpR),
    Number(kPostdiv1, "POSTDIV1(N1)", kFieldInt, {6, 8, 8}, {0, 256}, "%d", "%d", kPllHelpN1),
    Number(kPostdiv2, "POSTDIV2(N2)", kFieldInt, {6, 4, 4}, {0, 16}, "%d", "%d", kPllHelpN2),
    Number(kOutdiv, "OUTDIV(P)", kFieldInt, {6, 0, 4}, {0, 16}, "%d", "%d", kPllHelpP),
    Choice(kPllmode, "PLLMODE", kFieldChoice, {6, 20, 1}, {0, 2}, kPllMode, kPllModeHelp),
    Number(kVcoMHz, "VCO Clock(MHz)", kFieldDoubleGrey, {19, 0, 0}, {0, 0}, "%.3lf", "%lf", "PLL VCO Output Frequency"),
    Number(kPllOutMHz, "PLL Output(MHz)", kFieldDoubleGrey, {20, 0, 0}, {0, 0}, "%.3lf", "%lf", "PLL Output Frequency"),
    Group("External Oscillator control"),
    Choice(kHseisel, "HSEISEL", kFieldChoice, {11, 8, 2}, {0, 4}, kHseISel, "MOSC current capability selection"),
    Choice(kHsenfen, "HSENFEN", kFieldChoice, {11, 4, 1}, {0, 2}, kOnOff, "HSE noise filter enablement"),
    Choice(kHsenfsel, "HSENFSEL", kFieldChoice, {11, 0, 2}, {0, 4}, kHseNfSel, "HSE noise filter selection"),
    Group("MCCR1"),
    Choice(kStcsel, "STCSEL", kFieldChoice, {12, 8, 3}, {0, 6}, kSixSources, "SYSTICK Clock source selection"),
    Number(kStdiv, "STDIV", kFieldInt, {12, 0, 8}, {0, 255}, "%d", "%d", "SYSTICK Clock divider"),
    Choice(kWdtcsel, "WDTCSEL", kFieldChoice, {12, 24, 3}, {0, 6}, kSixSources, "WDT clock source selection"),
    Number(kWdtcdiv, "WDTCDIV", kFieldInt, {12, 16, 8}, {0, 255}, "%d", "%d", "WDT clock divider"),
    Group("MCCR2"),
    Choice(kMpwm0csel, "MPWM0CSEL", kFieldChoice, {13, 8, 3}, {0, 6}, kSixSources, "MPWM0 Clock source selection"),
    Number(kMpwm0cdiv, "MPWM0CDIV", kFieldInt, {13, 0, 8}, {0, 255}, "%d", "%d", "MPWM0 Clock divider"),
    Choice(kMpwm1csel, "MPWM1CSEL", kFieldChoice, {13, 24, 3}, {0, 6}, kSixSources, "MPWM1 clock source selection"),
    Number(kMpwm1cdiv, "MPWM1CDIV", kFieldInt, {13, 16, 8}, {0, 255}, "%d", "%d", "MPWM1 clock divider"),
    Group("MCCR3"),
    Choice(kTimerAcsel, "TIMER04CSEL", kFieldChoice, {14, 8, 3}, {0, 6}, kSixSources, "TIMER0~4 Clock source selection"),
    Number(kTimerAcdiv, "TIMER04CDIV", kFieldInt, {14, 0, 8}, {0, 255}, "%d", "%d", "TIMER0~4 Clock divider"),
    Choice(kTimerBcsel, "TIMER59CSEL", kFieldChoice, {14, 24, 3}, {0, 6}, kSixSources, "TIMER5~9 clock source selection"),
    Number(kTimerBcdiv, "TIMER59CDIV", kFieldInt, {14, 16, 8}, {0, 255}, "%d", "%d", "TIMER5~9 clock divider"),
    Group("MCCR4"),
    Choice(kPgacsel, "PGADCSEL(PA,PB)", kFieldChoice, {15, 24, 3}, {0, 6}, kSixSources, "PA/PB clock source selection"),
    Number(kPgacdiv, "PGADCDIV(PA,PB)", kFieldInt, {15, 16, 8}, {0, 255}, "%d", "%d", "PA/PB A clock divider"),
    Group("MCCR5"),
    Choice(kPgbcsel, "PGBDCSEL(PC,PD)", kFieldChoice, {16, 8, 3}, {0, 6}, kSixSources, "PC/PD Clock source selection"),
    Number(kPgbcdiv, "PGBDCDIV(PC,PD)", kFieldInt, {16, 0, 8}, {0, 255}, "%d", "%d", "PC/PD Clock divider"),
    Choice(kPgccsel, "PGCDCSEL(PF,PG)", kFieldChoice, {16, 24, 3}, {0, 6}, kSixSources, "PF/PG clock source selection"),
    Number(kPgccdiv, "PGCDCDIV(PF,PG)", kFieldInt, {16, 16, 8}, {0, 255}, "%d", "%d", "PF/PG clock divider"),
    Group("MCCR6"),
    Choice(kFrtcsel1, "FRTCSEL1", kFieldChoice, {17, 8, 3}, {0, 6}, kSixSources, "FRT1 Clock source selection"),
    Number(kFrtcdiv1, "FRTCDIV1", kFieldInt, {17, 0, 8}, {0, 255}, "%d", "%d", "FRT1 Clock divider"),
    Choice(kFrtcsel0, "FRTCSEL0", kFieldChoice, {17, 24, 3}, {0, 6}, kSixSources, "FRT0 Clock source selection"),
    Number(kFrtcdiv0, "FRTCDIV0", kFieldInt, {17, 16, 8}, {0, 255}, "%d", "%d", "FRT0 Clock divider"),
    Group("MCCR6"),
    Choice(kUartcsel, "UARTCSEL", kFieldChoice, {18, 8, 3}, {0, 6}, kSixSources, "UART Clock source selection"),
    Number(kUartcdiv, "UARTCDIV", kFieldInt, {18, 0, 8}, {0, 255}, "%d", "%d", "UART Clock divider"),
    EndOfTable(),
};

// ---- CDev_TQ4D20x: the TQ4D25x table with its differences ------------------------------------
// The TQ4D20x table has no visible "MCLK(MHz)"; the row stays hidden so that SystemClock_Config
// can fill cfg.mclk_hz with MCLK.
constexpr RowEdit<PropDesc> kFieldsTQ4D20xEdits[] = {
    Replace(ById(kMclkMHz), Number(kMclkMHz, "MCLK(MHz)", kFieldHidden, {25, 0, 0}, {0, 0}, "%.3lf", "%lf", "MCLOCK(MHz)")),
    Replace(ById(kTimerAcsel), Choice(kTimerAcsel, "TIMER03CSEL", kFieldChoice, {14, 8, 3}, {0, 6}, kSixSources,
                                      "TIMER0~3 Clock source selection")),
    Replace(ById(kTimerAcdiv), Number(kTimerAcdiv, "TIMER03CDIV", kFieldInt, {14, 0, 8}, {0, 255}, "%d", "%d",
                                      "TIMER0~3 Clock divider")),
    Replace(ById(kTimerBcsel), Choice(kTimerBcsel, "TIMER47CSEL", kFieldChoice, {14, 24, 3}, {0, 6}, kSixSources,
                                      "TIMER4~7 clock source selection")),
    Replace(ById(kTimerBcdiv), Number(kTimerBcdiv, "TIMER47CDIV", kFieldInt, {14, 16, 8}, {0, 255}, "%d", "%d",
                                      "TIMER4~7 clock divider")),
    InsertBefore(ById(kPgacsel), Choice(kAdccsel, "ADCCSEL", kFieldChoice, {15, 8, 3}, {0, 6}, kSixSources,
                                        "ADC Clock source selection")),
    InsertBefore(ById(kPgacsel), Number(kAdccdiv, "ADCCDIV", kFieldInt, {15, 0, 8}, {0, 255}, "%d", "%d",
                                        "ADC Clock divider")),
    Replace(ById(kFrtcsel1), Choice(kFrtcsel1, "FRTCSEL", kFieldChoice, {17, 8, 3}, {0, 6}, kSixSources,
                                    "FRT Clock source selection")),
    Replace(ById(kFrtcdiv1), Number(kFrtcdiv1, "FRTCDIV", kFieldInt, {17, 0, 8}, {0, 255}, "%d", "%d",
                                    "FRT Clock divider")),
    Drop<PropDesc>(ById(kFrtcsel0)),
    Drop<PropDesc>(ById(kFrtcdiv0)),
};
// Built at compile time: EditedSize works out the length for the edits and Edited makes the
// changed copy. Rows are found by id, so a row added to the TQ4D25x table also appears here unless
// an edit drops it. Both inserts name kPgacsel and stand in the order selector, divider, which
// puts the ADC pair ahead of it in group MCCR4.
constexpr auto kFieldsTQ4D20x =
    Edited<EditedSize(kFieldsTQ4D25x, kFieldsTQ4D20xEdits)>(kFieldsTQ4D25x, kFieldsTQ4D20xEdits);

// ---- CDev_TQ8D406: code strings are suffixes that its template completes ----------------------
constexpr TextCode kMclkSel8D[] = {{"LSI", "LSI"}, {"HSI", "HSI"}, {"HSE", "HSE"}, {"PLL", "PLL"}};
// The template supplies the front part of the name: "HSE" completes SCU_PLL_CLOCK_SRC_%s to
// SCU_PLL_CLOCK_SRC_HSE. Complete names as in kPllClkSel would repeat the prefix.
constexpr TextCode kPllClkSel8D[] = {{"HSI Clock", "HSI"}, {"HSE Clock", "HSE"}};
// Position k divides by 2 to the power k, unlike PREDIV(R), where position k divides by k+1.
// Position 2 is therefore /4 here and /3 there. The suffix completes SCU_PLL_CLOCK_INPUT_DIV_%s.
constexpr TextCode kPllPrediv8D[] = {
    {"PLLCLKSEL/1", "NONE"}, {"PLLCLKSEL/2", "2"}, {"PLLCLKSEL/4", "4"}, {"PLLCLKSEL/8", "8"},
};
// Same divisors and positions as kHclkDiv, with suffixes for SCU_MAIN_CLOCK_DIV_%s. "NONE" stands
// for division by 1, since the constant for that case carries no number.
constexpr TextCode kHclkDiv8D[] = {
    {"MCLK/1", "NONE"}, {"MCLK/2", "2"}, {"MCLK/4", "4"}, {"MCLK/8", "8"}, {"MCLK/16", "16"},
    {"MCLK/32", "32"}, {"MCLK/64", "64"}, {"MCLK/128", "128"}, {"MCLK/256", "256"}, {"MCLK/512", "512"},
};
// Suffixes for SCU_AHB_CLOCK_DIV_%s, written to cfg.hclk_div. The five texts match the upper
// figure 5 in the PCLKDIV row; a longer list needs that figure raised too.
constexpr TextCode kPclkDiv8D[] = {
    {"HCLK/1", "NONE"}, {"HCLK/2", "2"}, {"HCLK/4", "4"}, {"HCLK/8", "8"}, {"HCLK/16", "16"},
};
// There is no LSE entry, so positions differ from kClkoInSel: MCLK is 1 instead of 2 and PLL is 4
// instead of 5. A stored CLKOINSEL value thus means different sources in the two families.
constexpr TextCode kClkoInSel8D[] = {{"LSI", "LSI"}, {"MCLK", "MCLK"}, {"HSI", "HSI"}, {"HSE", "HSE"}, {"PLL", "PLL"}};
// This family has no CLKOEN row, so position 0 takes over switching the output off, and the field
// needs five bits for its 17 texts. The code string is one less than the position: "1/6" is
// position 4 and writes 3. The "#" never reaches the generated text, because the template opens
// the lines that use this field from position 1 and writes HAL_SCU_DisableClockOut for 0.
constexpr TextCode kClkoDiv8D[] = {
    {"Disable", "#"}, {"1/1", "0"}, {"1/2", "1"}, {"1/4", "2"}, {"1/6", "3"}, {"1/8", "4"}, {"1/10", "5"},
    {"1/12", "6"}, {"1/14", "7"}, {"1/16", "8"}, {"1/18", "9"}, {"1/20", "10"}, {"1/22", "11"},
    {"1/24", "12"}, {"1/26", "13"}, {"1/28", "14"}, {"1/30", "15"},
};
// Suffixes for SCU_PLL_MODE_VCO_%s, in the same order as kPllMode, so position 1 is the doubled
// output in both families.
constexpr TextCode kPllMode8D[] = {{"FOUTx1", "EQUAL"}, {"FOUTx2", "DOUBLER"}};

// The first triple of a bit field gives word, lowest bit and width: {1, 24, 4} is bits 24 to 27 of
// word 1. In the choice rows here the upper figure of the next pair equals the number of texts, so
// both change together. Fields sharing a word must not overlap. The hidden MCLK row has to stay,
// because the code template reads it for cfg.mclk_hz. The closing row marks the end, as the
// exported pointer carries no length.
constexpr PropDesc kFieldsTQ8D406[] = {
    Group("Clock source control"),
    Choice(kLsicon, "LSICON", kFieldChoice, {0, 5, 1}, {0, 2}, kOnOff, "Low speed internal oscillator control"),
    Choice(kHsicon, "HSICON", kFieldChoice, {0, 3, 1}, {0, 2}, kOnOff, "High speed internal oscillator control"),
    Choice(kHsecon, "HSECON", kFieldChoice, {0, 1, 1}, {0, 2}, kOnOff, "External crystal main oscillator control"),
    kXtalRow,
    Choice(kMclksel, "MCLKSEL", kFieldChoice, {1, 0, 3}, {0, 4}, kMclkSel8D, "System clock selection"),
    Choice(kPllclksel, "PLLCLKSEL", kFieldChoice, {1, 12, 1}, {0, 2}, kPllClkSel8D, "PLL clock selection"),
    Choice(kPllprediv, "PLLPREDIV", kFieldChoice, {1, 8, 2}, {0, 4}, kPllPrediv8D, "Clock divider for PLL input"),
    Choice(kHclkdiv, "HCLKDIV", kFieldChoice, {1, 24, 4}, {0, 10}, kHclkDiv8D, "Clock divider for HCLK input"),
    Choice(kPclkdiv, "PCLKDIV", kFieldChoice, {1, 16, 3}, {0, 5}, kPclkDiv8D, "Clock divider for PCLK input"),
    Number(kHclkMHz, "HCLK(MHz)", kFieldDoubleGrey, {22, 0, 0}, {0, 0}, "%.3lf", "%lf", "HCLOCK(MHz)"),
    Number(kPclkMHz, "PCLK(MHz)", kFieldDoubleGrey, {23, 0, 0}, {0, 0}, "%.3lf", "%lf", "PCLOCK(MHz)"),
    Number(kMclkMHz, "MCLK(MHz)", kFieldHidden, {25, 0, 0}, {0, 0}, "%.3lf", "%lf", "MCLOCK(MHz)"),
    Group("Clock Monitoring"),
    Choice(kHseie, "HSEIE", kFieldChoice, {2, 3, 1}, {0, 2}, kOnOff, "Enable HSE Clock Monitoring"),
    Choice(kHsemnt, "HSEMNT", kFieldChoice, {2, 2, 1}, {0, 2}, kOnOff, "Enable HSE Clock error interrupt"),
    Choice(kMclkmnt, "MCLKMNT", kFieldChoice, {2, 7, 1}, {0, 2}, kOnOff, "Enable MCLK Clock Monitoring"),
    Choice(kMclkie, "MCLKIE", kFieldChoice, {2, 6, 1}, {0, 2}, kOnOff, "Enable MCLK Clock error interrupt"),
    Choice(kMclkrec, "MCLKREC", kFieldChoice, {2, 15, 1}, {0, 2}, kOnOff, "Automatic recovery of MCLK errors"),
    Group("Clock out"),
    Choice(kClkoinsel, "CLKOINSEL", kFieldChoice, {3, 5, 3}, {0, 5}, kClkoInSel8D, "Selection of the clock to send a signal from CLKO"),
    Choice(kClkodiv, "CLKODIV", kFieldChoice, {3, 0, 5}, {0, 17}, kClkoDiv8D, "Clock output divider value"),
    Number(kClkoMHz, "CLKO(MHz)", kFieldDoubleGrey, {24, 0, 0}, {0, 0}, "%.3lf", "%lf", "Clock output(MHz)"),
    Group("PLL Control"),
    Choice(kPrediv, "PREDIV(R)", kFieldChoice, {6, 16, 3}, {0, 8}, kPredivTexts, kPllHelpR),
    Number(kPostdiv1, "POSTDIV1(N1)", kFieldInt, {6, 8, 8}, {0, 256}, "%d", "%d", kPllHelpN1),
    Number(kPostdiv2, "POSTDIV2(N2)", kFieldInt, {6, 4, 4}, {0, 16}, "%d", "%d", kPllHelpN2),
    Number(kOutdiv, "OUTDIV(P)", kFieldInt, {6, 0, 4}, {0, 16}, "%d", "%d", kPllHelpP),
    Choice(kPllmode, "PLLMODE", kFieldChoice, {6, 20, 1}, {0, 2}, kPllMode8D, kPllModeHelp),
    Number(kVcoMHz, "VCO Clock(MHz)", kFieldDoubleGrey, {19, 0, 0}, {0, 0}, "%.3lf", "%lf", "VCO Output Frequency"),
    Number(kPllOutMHz, "PLL Output(MHz)", kFieldDoubleGrey, {20, 0, 0}, {0, 0}, "%.3lf", "%lf", "PLL Output Frequency"),
    EndOfTable(),
};

// ---- SystemClock_Config of CDev_TQ4D25x and CDev_TQ4D35x --------------------------------------
constexpr CodeLine kCodeTQ4D25x[] = {
    Open(kMclksel, 4, 4),                                                            // 1
    Write("struct scu_pll_clock_cfg pllcfg;"),
    Close(),
    Write("struct scu_main_clock_cfg cfg;"),
    Write(""),                                                                       // 5
    Write("SCU_Access_Enable();"),
    Write(""),
    Open(kLsecon, 0, 0, "HAL_SCU_DisableClock(SCU_CLOCK_LSE);\t\t\t// Disable LSE"),
    Open(kLsecon, 1, 1, "HAL_SCU_EnableClock(SCU_CLOCK_LSE);\t\t\t// Enable LSE"),
    Open(kLsicon, 0, 0, "HAL_SCU_DisableClock(SCU_CLOCK_LSI);\t\t\t// Disable LSI"),     // 10
    Open(kLsicon, 1, 1, "HAL_SCU_EnableClock(SCU_CLOCK_LSI);\t\t\t// Enable LSI"),
    Open(kHsicon, 0, 0, "HAL_SCU_DisableClock(SCU_CLOCK_HSI);\t\t\t// Disable HSI"),
    Open(kHsicon, 1, 1, "HAL_SCU_EnableClock(SCU_CLOCK_HSI);\t\t\t// Enable HSI"),
    Open(kHsecon, 0, 0, "HAL_SCU_DisableClock(SCU_CLOCK_HSE);\t\t\t// Disable HSE"),
    Open(kHsecon, 1, 1, "HAL_SCU_EnableClock(SCU_CLOCK_HSE);\t\t\t// Enable HSE"),       // 15
    Close(),
    Write(""),
    Open(kClkoen, 1, 1),
    ChoiceLine(kClkoinsel, "+\tHAL_SCU_EnableClockOut(%s, "),
    ChoiceLine(kClkodiv, "+%s);\n"),                                                // 20
    Close(),
    Write(""),
    Write("// MCLK/HSE/LSE Monitoring Enable/Disable"),
    ChoiceLine(kMclkie, "%sHAL_SCU_EnableClockMonitor(SCU_MON_CLOCK_MCLK, MCLK_ClockFail_Callback, NULL,0);"),
    ChoiceLine(kLseie, "%sHAL_SCU_EnableClockMonitor(SCU_MON_CLOCK_LSE, LSE_ClockFail_Callback, NULL, 0);"),  // 25
    ChoiceLine(kHsemnt, "%sHAL_SCU_EnableClockMonitor(SCU_MON_CLOCK_HSE, HSE_ClockFail_Callback, NULL, 0);\n"),
    Write(""),
    DoubleLine(kHclkMHz, "SystemCoreClock = %lfe6;"),
    DoubleLine(kPclkMHz, "SystemPeriClock = %lfe6;"),
    Write("SystemDelayCount = (uint32_t)(((uint64_t)SystemCoreClock * 100) / 1000000);"),  // 30
    Write("// Flash Wait Config"),
    Write("CFMC->CONF = (CFMC->CONF & (~CFMC_CONF_LATENCY_Msk)) | (7 << CFMC_CONF_LATENCY_Pos);"),
    Write("DFMC->CONF = (DFMC->CONF & (~DFMC_CONF_LATENCY_Msk)) | (7 << DFMC_CONF_LATENCY_Pos);"),
    Write(""),
    Open(kMclksel, 4, 4),                                                            // 35
    ChoiceLine(kPllclksel, "pllcfg.pclk_src = %s;"),
    ChoiceLine(kPllmode, "pllcfg.p_mode = %s;\t\t\t\t// 0:FOUT==VCO, 1:FOUT==2xVCO, D=0"),
    IntLine(kPrediv, "pllcfg.pre_div = %d;\t\t\t\t// PREDIV(R)"),
    IntLine(kPostdiv1, "pllcfg.post_div1 = %d;\t\t\t// POSTDIV1(N1)"),
    IntLine(kPostdiv2, "pllcfg.post_div2 = %d;\t\t\t// POSTDIV2(N2)"),            // 40
    IntLine(kOutdiv, "pllcfg.out_div = %d;\t\t\t// OUTDIV(P)"),
    Write("if (HAL_SCU_SetPLLConfig(&pllcfg) != DRIVER_ERROR_OK)"),
    Write("{"),
    Write("\tError_Handler();"),
    Write("}"),                                                                      // 45
    Close(),
    Write(""),
    ChoiceLine(kMclksel, "cfg.mclk_sel = %s;"),
    ChoiceLine(kHclkdiv, "cfg.mclk_div = %s;"),
    ChoiceLine(kPclkdiv, "cfg.hclk_div = %s;"),                                     // 50
    DoubleLine(kMclkMHz, "cfg.mclk_hz = %lfe6;"),
    Write("HAL_SCU_UpdateMainClock(&cfg);"),
    Write(""),
    EndOfCode(),
};

// ---- SystemClock_Config of CDev_TQ4D20x: the TQ4D25x table without rows 1, 3, 35 and 46, so
// the PLL configuration is always written, and its own flash wait line (row 32). Row 51 keeps
// MCLK for cfg.mclk_hz (the description has it read the PLL output, wrong when MCLK is not the PLL).
constexpr RowEdit<CodeLine> kCodeTQ4D20xEdits[] = {
    Drop<CodeLine>(ByRow(1)),
    Drop<CodeLine>(ByRow(3)),
    Replace(ByRow(32), Write("CFMC->CONF = (CFMC->CONF & (~CFMC_CONF_LATENCY_Msk)) | (7 << CFMC_CONF_LATENCY_Pos) | "
                             "(CFMC_CONF_ICRST_Msk | CFMC_CONF_DCRST_Msk);")),
    Drop<CodeLine>(ByRow(35)),
    Drop<CodeLine>(ByRow(46)),
};
// The edits address rows by their number in the TQ4D25x template, counted from 1 and marked there
// every fifth row. Inserting or removing a row in that template moves the later ones, and these
// numbers must follow. An Open has to go together with its Close: rows 1 and 3 form one pair, 35
// and 46 the other. Dropping just one would leave the block structure unbalanced.
constexpr auto kCodeTQ4D20x = Edited<EditedSize(kCodeTQ4D25x, kCodeTQ4D20xEdits)>(kCodeTQ4D25x, kCodeTQ4D20xEdits);

// ---- SystemClock_Config of CDev_TQ8D406 -----------------------------------------------------
constexpr CodeLine kCodeTQ8D406[] = {
    WriteIf(kMclksel, 3, 3, "struct scu_pll_clock_cfg p_cfg;"),                    // 1
    Write("struct scu_main_clock_cfg cfg;"),
    Write(""),
    WriteIf(kLsicon, 1, 1, "HAL_SCU_EnableClock(SCU_CLOCK_LSI);"),
    WriteIf(kHsicon, 1, 1, "HAL_SCU_EnableClock(SCU_CLOCK_HSI);"),                  // 5
    WriteIf(kHsecon, 1, 1, "HAL_SCU_EnableClock(SCU_CLOCK_HSE);"),
    Write(""),
    WriteIf(kClkodiv, 0, 0, "HAL_SCU_DisableClockOut();"),
    Open(kClkodiv, 1, 17),
    ChoiceLine(kClkoinsel, "+\tHAL_SCU_EnableClockOut(SCU_CLOCK_OUT_SEL_%s, "),    // 10
    ChoiceLine(kClkodiv, "+%s); "),
    Close(),
    Open(kMclksel, 3, 3),
    Write(""),
    IntLine(kPrediv, "p_cfg.pre_div = %d;"),                                        // 15
    IntLine(kPostdiv1, "p_cfg.post_div1 = %d;"),
    IntLine(kPostdiv2, "p_cfg.post_div2 = %d;"),
    IntLine(kOutdiv, "p_cfg.out_div = %d;"),
    ChoiceLine(kPllmode, "p_cfg.p_mode = SCU_PLL_MODE_VCO_%s;"),
    ChoiceLine(kPllclksel, "p_cfg.pclk_src = SCU_PLL_CLOCK_SRC_%s;"),               // 20
    ChoiceLine(kPllprediv, "p_cfg.p_input_clk_div = SCU_PLL_CLOCK_INPUT_DIV_%s;"),
    Close(),
    Write(""),
    ChoiceLine(kMclksel, "cfg.mclk_sel = SCU_CLOCK_%s;"),
    ChoiceLine(kHclkdiv, "cfg.mclk_div = SCU_MAIN_CLOCK_DIV_%s;"),                  // 25
    ChoiceLine(kPclkdiv, "cfg.hclk_div = SCU_AHB_CLOCK_DIV_%s;"),
    DoubleLine(kMclkMHz, "cfg.mclk_hz = %lfe6;"),
    Write(""),
    Open(kMclksel, 3, 3),
    Write("HAL_SCU_SetPLLConfig(&p_cfg);"),                                         // 30
    Close(),
    Write("HAL_SCU_UpdateMainClock(&cfg);"),
    Write(""),
    DoubleLine(kHclkMHz, "SystemCoreClock = %lfe6;"),
    DoubleLine(kPclkMHz, "SystemPeriClock = %lfe6;"),                               // 35
    EndOfCode(),
};

}  // namespace

// A const object at namespace scope is local to its file by default, so these definitions rely on
// the declarations in ClockTables.h to be visible elsewhere.
const PropDesc* const kClockFieldsTQ4D25x = kFieldsTQ4D25x;
// The edited table is an object with static storage, not a temporary, so the pointer from data()
// stays valid.
const PropDesc* const kClockFieldsTQ4D20x = kFieldsTQ4D20x.data();
// Field ids are shared between families but their positions are not, so this table belongs with
// the TQ8D406 code template.
const PropDesc* const kClockFieldsTQ8D406 = kFieldsTQ8D406;
// The template reads frequencies in MHz and adds the exponent itself: an HCLK of 48 is written as
// 48.000000e6, so the fields must not be given in Hz.
const CodeLine* const kClockCodeTQ4D25x = kCodeTQ4D25x;
// With its PLL conditions dropped, this template reads the PLL fields whatever MCLKSEL says, so
// they need usable values even when another source is selected.
const CodeLine* const kClockCodeTQ4D20x = kCodeTQ4D20x.data();
// Its conditions take position 3 of MCLKSEL as PLL. With the TQ4D25x fields, position 3 is HSE and
// PLL is 4, so the PLL lines would appear for the wrong source.
const CodeLine* const kClockCodeTQ8D406 = kCodeTQ8D406;

}  // namespace td
