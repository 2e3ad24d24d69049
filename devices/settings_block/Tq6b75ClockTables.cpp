// TQ6B75x clock descriptor and clock code-template tables, row for row. "PLL Output(MHz)" takes
// the output the user asks for, which N1, N2, P and R are then judged to give (the page shows
// what they give; the VCO stays greyed). Two selectors differ from their first form, both
// because a stored value was read as another:
// - TEXT21CSEL, TEXT40CSEL, PD0CSEL and RTCCSEL hold six values (they held five, so "PLL" was
//   read, computed and generated as HSE);
// - ESISEL is two bits wide (bits 12-13, free in word 11) so that its four currents are kept;
//   one bit turned "Mid-Low" and "Low" into "High" and "Mid-High".
// Files written before keep their meaning: the widened bits were always 0 there.
#include "settings_block/Tq6b75ClockTables.h"

#include "frame/TableRows.h"

namespace tq6b75 {
namespace {

using namespace rows;

// Holds the clock page and the clock start-up code of the family as data. The text lists pair the
// label shown to the user with the string written into generated code. kClockFields ties a field
// id to its label, its place in the settings block and, for a choice, one of these lists.
// kClockCode names the same ids to fill its templates, so a changed id or list affects both page
// and generated source. A choice is stored as its list index, not as its code string, so
// reordering a list changes the meaning of saved projects.
constexpr TextCode kOnOff[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
// For switches that end up inside a number. MCCR3 is built with "(%s << 11)" and MCCR5 with "0%s"
// as two hex digits, where the words DISABLE and ENABLE of kOnOff would not form a valid constant.
constexpr TextCode kOnOffBit[] = {{"Disable", "0"}, {"Enable", "1"}};
// The stored value is the index: 2 shows "HSE/2" and generates
// HAL_SCU_HSE_ClockConfig(EXOSC_EN_DIV2). The field is four bits wide, but its range in
// kClockFields stops at these four entries, so a new entry needs that range raised as well.
constexpr TextCode kHseconTexts[] = {
    {"Stop", "EXOSC_STOP"}, {"HSE/1", "EXOSC_EN"}, {"HSE/2", "EXOSC_EN_DIV2"}, {"HSE/4", "EXOSC_EN_DIV4"},
};
// From index 1 on, the divider is 2 to the power of index - 1: index 4 is HSI/8. With HSI at 48
// MHz, as the RTC list labels it, that gives 6 MHz.
constexpr TextCode kHsiconTexts[] = {
    {"Stop", "HSIOSC_STOP"}, {"HSI/1", "HSIOSC_EN"}, {"HSI/2", "HSIOSC_EN_DIV2"}, {"HSI/4", "HSIOSC_EN_DIV4"},
    {"HSI/8", "HSIOSC_EN_DIV8"}, {"HSI/16", "HSIOSC_EN_DIV16"}, {"HSI/32", "HSIOSC_EN_DIV32"},
};
// Stops at a divider of 4, unlike the HSI list, so the two cannot share one table. With LSI at 750
// kHz, index 3 gives 187.5 kHz.
constexpr TextCode kLsiconTexts[] = {
    {"Stop", "LSIOSC_STOP"}, {"LSI/1", "LSIOSC_EN"}, {"LSI/2", "LSIOSC_EN_DIV2"}, {"LSI/4", "LSIOSC_EN_DIV4"},
};
// Entries 4 to 6 repeat the dividers of 1 to 3 for deep sleep, so index 5 divides by 2 just as
// index 2 does. A test for "LSE running" has to accept both groups, not just index 1.
constexpr TextCode kLseconTexts[] = {
    {"Stop", "EXSOSC_STOP"}, {"Enable", "EXSOSC_EN"}, {"1/2", "EXSOSC_EN_DIV2"}, {"1/4", "EXSOSC_EN_DIV4"},
    {"Enable in Deep Sleep", "EXSOSC_EN_DEEPSLEEP"}, {"1/2 in Deep Sleep", "EXSOSC_EN_DEEPSLEEP_DIV2"},
    {"1/4 in Deep Sleep", "EXSOSC_EN_DEEPSLEEP_DIV4"},
};
// "PLL In" is the input clock of the PLL, which kPllclksel chooses, and "PLL Out" is its output.
// The template switches to this source only after the PLL has been configured, since the switch
// may select that very output.
constexpr TextCode kMclkselTexts[] = {
    {"LSI", "SC_LSIOSC"}, {"LSE", "SC_SOSC"}, {"PLL In", "SC_HSIOSC"}, {"PLL Out", "SC_EXOSCPLL"},
};
// Fills its one-bit field completely; a third source would need a wider field. The choice is
// written out before the PLL settings, because these divide and multiply the clock it selects.
constexpr TextCode kPllclkselTexts[] = {{"HSI Clock", "SC_FIN_HSI"}, {"HSE Clock", "SC_FIN_HSE"}};
// The code string equals the list index and becomes the first argument of HAL_SCU_ClockOutput;
// kClkoen supplies the second. Index 4, shown as "1/10", with the output enabled generates
// HAL_SCU_ClockOutput(4, ENABLE). The 16 entries use up the four-bit field.
constexpr TextCode kClkodivTexts[] = {
    {"1/2", "0"}, {"1/4", "1"}, {"1/6", "2"}, {"1/8", "3"}, {"1/10", "4"}, {"1/12", "5"}, {"1/14", "6"},
    {"1/16", "7"}, {"1/18", "8"}, {"1/20", "9"}, {"1/22", "10"}, {"1/24", "11"}, {"1/26", "12"},
    {"1/28", "13"}, {"1/30", "14"}, {"1/32", "15"},
};
// The label shows the real divider, while the stored index is R, one less: "PLLINCLK/4" is R = 3.
// kClockCode emits this field with IntLine, so the number written is the stored index, and the
// entries have to stay in this order.
constexpr TextCode kPredivTexts[] = {
    {"PLLINCLK/1", "0"}, {"PLLINCLK/2", "1"}, {"PLLINCLK/3", "2"}, {"PLLINCLK/4", "3"},
    {"PLLINCLK/5", "4"}, {"PLLINCLK/6", "5"}, {"PLLINCLK/7", "6"}, {"PLLINCLK/8", "7"},
};
constexpr TextCode kNcskipTexts[] = {{"Disable", "DISABLE"}, {"Enable (Noise Cancel skipped)", "ENABLE"}};
// The ranges exclude their lower limit and include the upper one, so a limit belongs to exactly
// one entry: 12 MHz is index 1 and 8 MHz index 2. The order runs from fast to slow. No template
// line uses this list, hence the null code strings.
constexpr TextCode kNcoptTexts[] = {
    {"12M<fOUT≤16M", nullptr}, {"8M<fOUT≤12M", nullptr}, {"4M<fOUT≤8M", nullptr}, {"1M<fOUT≤4M", nullptr},
};
// Shared by ISE and ESISEL, both two bits wide, so the four entries fit exactly. The entry
// labelled as default is index 1; a field of zero bits shows "High". The code strings are null, so
// a ChoiceLine must not name either field without giving them values first.
constexpr TextCode kCurrent[] = {{"High", nullptr}, {"Mid-High(default)", nullptr}, {"Mid-Low", nullptr}, {"Low", nullptr}};
constexpr TextCode kSchmitt[] = {{"Schmitt trigger bypass", nullptr}, {"Schmitt trigger turn on", nullptr}};
// The clock source selectors: list index 0 to 5, code string the register encoding.
constexpr TextCode kSources[] = {
    {"LSI", "0"}, {"LSE", "3"}, {"MCLK", "4"}, {"HSI", "5"}, {"HSE", "6"}, {"PLL", "7"},
};
// A shorter list than kSources, so the same index means another clock: 2 is PLL here but MCLK
// there. The code strings still use the same register encoding, so PLL is written as 7 in both
// cases. Code that works out a USB frequency must not reuse the index mapping of the other
// selectors.
constexpr TextCode kUsbSources[] = {{"MCLK (bus clock)", "4"}, {"HSI", "5"}, {"PLL", "7"}};
// Same codes in the same order as kSources, only with longer labels, so one index mapping serves
// both. Keep them aligned when either changes. RTCCSEL at "LSE(32kHz)" stores 1 and writes 3.
constexpr TextCode kRtcSources[] = {
    {"LSI(750kHz)", "0"}, {"LSE(32kHz)", "3"}, {"MCLK(bus clock)", "4"}, {"HSI 48MHz", "5"}, {"HSE", "6"},
    {"PLL", "7"},
};
// Written as "(%s << 14)" into MCCR5, so HSE gives 2 << 14 = 0x8000. Two bits hold all four
// entries, and the code equals the index.
constexpr TextCode kTsRef[] = {
    {"HSI_I (Output clock set by CSCR from HSI)", "0"}, {"MCLK", "1"}, {"HSE", "2"}, {"LSE", "3"},
};
// Goes into bits 12 and 13 of MCCR5, directly below the reference clock: "LSI40kHz" gives 2 << 12
// = 0x2000. HSI_I is entry 3 here but entry 0 in kTsRef, so an index must not be carried from one
// list to the other.
constexpr TextCode kTsSense[] = {
    {"LSITS", "0"}, {"LSI750kHz", "1"}, {"LSI40kHz", "2"}, {"HSI_I (Output clock set by CSCR from HSI)", "3"},
};

// The second line of the text is the factor applied to PLLINCLK, repeated in all four PLL helps so
// that the whole formula is in view whichever field is selected.
constexpr const char* kPllHelpR = "PLLINCLK predivider (R)\n(N1+1)/(R+1)/(N2+1)/(P+1)";
// N1 is the only one of the four values that multiplies. Its eight bits allow factors from 1 to
// 256, and the field holds one less than the factor.
constexpr const char* kPllHelpN1 = "Feedback control 1 (N1)\n(N1+1)/(R+1)/(N2+1)/(P+1)";
// Four bits, so this divider runs from 1 to 16; a stored 0 divides by 1 and does not switch
// anything off.
constexpr const char* kPllHelpN2 = "Feedback control 2 (N2)\n(N1+1)/(R+1)/(N2+1)/(P+1)";
// Example for the whole formula: with 16 MHz in, R = 7, N1 = 47, N2 = 1 and P = 1, the result is
// 16 / 8 * 48 / 2 / 2 = 24 MHz.
constexpr const char* kPllHelpP = "Output divider control (P)\n(N1+1)/(R+1)/(N2+1)/(P+1)";
// The two literals are joined by the compiler into one string; the space before the break keeps
// the words apart.
constexpr const char* kTsRefHelp =
    "Temp Sensor Reference clock select bit\nNote) When reference clock is sub - osc, referenceand sense clock are "
    "changed to each other.";

// Builds the row for a frequency in MHz. The kind decides whether the user may edit it: XTAL and
// PLL Output pass kFieldDouble, while computed results such as MCLK and CLKO pass
// kFieldDoubleGrey.
constexpr PropDesc Mhz(int id, const char* name, int kind, int value, const char* help)
{
    // The place is a slot among the block's values, not a register word, so shift and width are 0.
    // Three decimals are shown, so a 32.768 kHz clock appears as 0.033; reading uses "%lf" and
    // takes more digits.
    return Number(id, name, kind, {value, 0, 0}, {0, 0}, "%.3lf", "%lf", help);
}

// Builds the row of an eight-bit clock divider, stored as entered with nothing added. The template
// writes it as two hex digits behind its selector. With TEXT1CSEL at PLL (7), TEXT1DIV 15, STCSEL
// at HSE (6) and STDIV 1, the pieces "0x0" "7" "0f" "06" "01" form MCCR1 = 0x070f0601. Without the
// zero padding, a value below 16 would shift the selector to the wrong bits.
constexpr PropDesc Divider(int id, const char* name, int word, int shift, const char* help)
{
    // The 256 is the number of values, so 255 is the largest; 256 would not fit eight bits and
    // would need three hex digits.
    return Number(id, name, kFieldInt, {word, shift, 8}, {0, 256}, "%d", "%d", help);
}

}  // namespace

// Rows appear on the page in this order, under their group headings. The three numbers of a bit
// field are word, shift and width in the settings block, which is not a register image: selectors
// hold list indexes, and RTCDIV is stored at bit 16 but written to bits 0 to 7 of MCCR5. LSI40kHz
// and LSITS_EN share word 3, bit 11, so changing one changes the other. Check a word for free bits
// before adding a field; word 16, for example, is taken from bit 12 through bit 26. EndOfTable has
// to stay last.
const PropDesc kClockFields[] = {
    Group("Clock source control"),
    Choice(kHsecon, "HSECON", kFieldChoice, {0, 0, 4}, {0, 4}, kHseconTexts, "External crystal main oscillator contro"),
    Choice(kHsicon, "HSICON", kFieldChoice, {0, 4, 4}, {0, 7}, kHsiconTexts, "High speed internal oscillator control"),
    Choice(kLsicon, "LSICON", kFieldChoice, {0, 8, 4}, {0, 4}, kLsiconTexts, "Low speed internal oscillator control"),
    Choice(kLsecon, "LSECON", kFieldChoice, {0, 12, 4}, {0, 7}, kLseconTexts, "Low speed external oscillator control"),
    // The PLL takes 4 to 16 MHz of the crystal (the check tells that).
    Mhz(kXtalMHz, "XTAL(MHz)", kFieldDouble, kXtalValue, "Specifies external clock frequency : 2 ~ 16MHz"),
    Choice(kMclksel, "MCLKSEL", kFieldChoice, {1, 0, 3}, {0, 4}, kMclkselTexts, "System clock selection"),
    Choice(kPllclksel, "PLLCLKSEL", kFieldChoice, {1, 12, 1}, {0, 2}, kPllclkselTexts, "PLL clock selection"),
    Mhz(kMclkMHz, "MCLK(MHz)", kFieldDoubleGrey, kMclkValue, "Main Clock(MHz)"),
    Mhz(kHclkMHz, "HCLK(MHz)", kFieldDoubleGrey, kHclkValue, "HCLOCK(MHz)"),
    Mhz(kPclkMHz, "PCLK(MHz)", kFieldDoubleGrey, kPclkValue, "PCLOCK(MHz)"),
    Group("Clock Monitoring"),
    Choice(kHseie, "HSEIE", kFieldChoice, {2, 3, 1}, {0, 2}, kOnOff, "Enable HSE Clock Monitoring"),
    Choice(kHsemnt, "HSEMNT", kFieldChoice, {2, 2, 1}, {0, 2}, kOnOff, "Enable HSE Clock error interrupt"),
    Choice(kMclkmnt, "MCLKMNT", kFieldChoice, {2, 7, 1}, {0, 2}, kOnOff, "Enable MCLK Clock Monitoring"),
    Choice(kMclkie, "MCLKIE", kFieldChoice, {2, 6, 1}, {0, 2}, kOnOff, "Enable MCLK Clock error interrupt"),
    Choice(kMclkrec, "MCLKREC", kFieldChoice, {2, 15, 1}, {0, 2}, kOnOff, "Automatic recovery of MCLK errors"),
    Group("Clock out"),
    Choice(kClkoen, "CLKOEN", kFieldChoice, {3, 4, 1}, {0, 2}, kOnOff, "Enable CLKO clock output"),
    Choice(kClkodiv, "CLKODIV", kFieldChoice, {3, 0, 4}, {0, 16}, kClkodivTexts, "Clock output divider value"),
    Mhz(kClkoMHz, "CLKO(MHz)", kFieldDoubleGrey, kClkoValue, "Clock output(MHz)"),
    Group("PLL Control"),
    Choice(kPllen, "PLLEN", kFieldChoiceIrq, {6, 22, 1}, {0, 2}, kOnOff, "PLL enable"),
    Choice(kBypassb, "BYPASSB", kFieldChoice, {6, 21, 1}, {0, 2}, kOnOff, "PLLINCLK bypass"),
    Choice(kPrediv, "PREDIV(R)", kFieldChoice, {6, 16, 3}, {0, 8}, kPredivTexts, kPllHelpR),
    Number(kPostdiv1, "POSTDIV1(N1)", kFieldInt, {6, 8, 8}, {0, 256}, "%d", "%d", kPllHelpN1),
    Number(kPostdiv2, "POSTDIV2(N2)", kFieldInt, {6, 4, 4}, {0, 16}, "%d", "%d", kPllHelpN2),
    Number(kOutdiv, "OUTDIV(P)", kFieldInt, {6, 0, 4}, {0, 16}, "%d", "%d", kPllHelpP),
    Mhz(kVcoMHz, "VCO Clock(MHz)", kFieldDoubleGrey, kVcoValue, "VCO Output Frequency (Max 144MHz)"),
    Mhz(kPllOutMHz, "PLL Output(MHz)", kFieldDouble, kPllOutValue, "PLL Output Frequency (Max 48MHz)"),
    Group("External Oscillator control"),
    Choice(kNcskip, "NCSKIP", kFieldChoice, {11, 0, 1}, {0, 2}, kNcskipTexts, "Noise Cancel SKIP enable for External HSE"),
    Choice(kNcopt, "NCOPT", kFieldChoice, {11, 2, 2}, {0, 4}, kNcoptTexts, "Noise Cancel delay Option for External HSE"),
    Choice(kIse, "ISE", kFieldChoice, {11, 4, 2}, {0, 4}, kCurrent, "Select current for External HSE"),
    Choice(kEssmt, "ESSMT", kFieldChoice, {11, 8, 2}, {0, 4}, kSchmitt, "Select Schmitt trigger"),
    Choice(kEsisel, "ESISEL", kFieldChoice, {11, 12, 2}, {0, 4}, kCurrent, "Select current for External LSE"),
    Group("MCCR1"),
    Choice(kStcsel, "STCSEL", kFieldChoice, {12, 8, 3}, {0, 6}, kSources, "SYSTICK Clock source selection"),
    Divider(kStdiv, "STDIV", 12, 0, "SYSTICK Clock divider"),
    Choice(kText1csel, "TEXT1CSEL", kFieldChoice, {12, 24, 3}, {0, 6}, kSources, "TIMER1n EXT Clock source select bit"),
    Divider(kText1div, "TEXT1DIV", 12, 16, "TIMER1n EXT Clock N divider"),
    Group("MCCR2"),
    Choice(kText20csel, "TEXT20CSEL", kFieldChoice, {13, 8, 3}, {0, 6}, kSources, "TIMER 20 EXT Clock source select bit"),
    Divider(kText20div, "TEXT20DIV", 13, 0, "TIMER 20 EXT Clock N divider"),
    Choice(kText3csel, "TEXT3CSEL", kFieldChoice, {13, 24, 3}, {0, 6}, kSources, "TIMER 30 EXT Clock source select bit"),
    Divider(kText3div, "TEXT3DIV", 13, 16, "TIMER 30 EXT Clock N divider"),
    Group("MCCR3"),
    Choice(kLsi40k, "LSI40kHz", kFieldChoice, {3, 11, 1}, {0, 2}, kOnOffBit, "LSI40kHz Enable"),
    Choice(kWdtcsel, "WDTCSEL", kFieldChoice, {14, 8, 3}, {0, 6}, kSources, "WDT Clock source select bit"),
    Divider(kWdtdiv, "WDTDIV", 14, 0, "WDT Clock N divider"),
    Choice(kWtextcsel, "WTEXTCSEL", kFieldChoice, {14, 24, 3}, {0, 6}, kSources, "WT External Clock source select bit"),
    Divider(kWtextcdiv, "WTEXTCDIV", 14, 16, "WT External Clock N divider"),
    Group("MCCR4"),
    Choice(kPd0csel, "PD0CSEL", kFieldChoice, {15, 8, 3}, {0, 6}, kSources,
           "Debounce Clock for PORT source select bit (PA,PB,PC,PF)"),
    Divider(kPd0div, "PD0DIV", 15, 0, "PORT Debounce Clock N divider (PA,PB,PC,PF)"),
    Group("MCCR5"),
    Choice(kUsbcsel, "USBCSEL", kFieldChoice, {16, 24, 3}, {0, 3}, kUsbSources, "USB Clock source select bit"),
    Choice(kUsbextclken, "USBEXTCLKEN", kFieldChoice, {3, 16, 1}, {0, 2}, kOnOffBit, "USB External clock enable"),
    Choice(kRtccsel, "RTCCSEL", kFieldChoice, {16, 8, 3}, {0, 6}, kRtcSources, "RTC Clock source select bit"),
    Divider(kRtcdiv, "RTCDIV", 16, 16, "RTC Clock N divider"),
    Choice(kTsrefclkSel, "TSREFCLK_SEL", kFieldChoice, {16, 14, 2}, {0, 4}, kTsRef, kTsRefHelp),
    Choice(kTssenseclkSel, "TSSENSECLK_SEL", kFieldChoice, {16, 12, 2}, {0, 4}, kTsSense, "Temp Sensor Sense clock select bit"),
    Choice(kLsitsEn, "LSITS_EN", kFieldChoice, {3, 11, 1}, {0, 2}, kOnOffBit, "LSITS Enable"),
    Group("MCCR6"),
    Choice(kText40csel, "TEXT40CSEL", kFieldChoice, {17, 8, 3}, {0, 6}, kSources, "TIMER 40 EXT Clock source select bit"),
    Divider(kText40div, "TEXT40DIV", 17, 0, "TIMER 40 EXT Clock N divider"),
    Choice(kText21csel, "TEXT21CSEL", kFieldChoice, {17, 24, 3}, {0, 6}, kSources, "TIMER 21 EXT Clock source select bit"),
    Divider(kText21div, "TEXT21DIV", 17, 16, "TIMER 21 EXT Clock N divider"),
    EndOfTable(),
};

// Rows 75 to 77 hold the flash controller's device constants: the mode-register pair that
// opens the access-time setting (0x3C, then 0xC3) and the write key of its configuration
// register (0x7858). They are placeholders of our own, the pair the mode-entry flash images
// use; real silicon takes the maker's values.
const CodeLine kClockCode[] = {
    Write("/*******************************************"),
    Write(" CLKO function setting. check PORT setting (PF0)."),
    Write(" CLKO = MCLK (CLKODIV = 0)"),
    Write(" CLKO = MCLK/(2*(CLKDIV+1)) (CLKODIV > 0)"),
    Write("*******************************************/"),
    Write("int\ti;"),
    Write(""),
    ChoiceLine(kHsecon, "HAL_SCU_HSE_ClockConfig(%s);"),
    ChoiceLine(kHsicon, "HAL_SCU_HSI_ClockConfig(%s);"),
    ChoiceLine(kLsicon, "HAL_SCU_LSI_ClockConfig(%s);"),
    ChoiceLine(kLsecon, "HAL_SCU_LSE_ClockConfig(%s);"),
    Write(""),
    Write("/*wait for stabilizing*/"),
    Write("for (i = 0; i < 10; i++);"),
    Write(""),
    ChoiceLine(kClkodiv, "+\tHAL_SCU_ClockOutput(%s, "),
    ChoiceLine(kClkoen, "+%s);"),
    Write(""),
    Write(""),
    Write(""),
    ChoiceLine(kPllclksel, "HAL_SCU_SystemClockFinClock(%s);\t\t// Set PLL Input Clock"),
    IrqWrite(""),
    Write("/************************************************************************************************"),
    Write(" * PLL setting"),
    Write(" * FIN=PLLINCLK/(R+1)                                 \t\t\t// R: Pre Divider"),
    Write(" * FOUT=(FIN*(N1+1)*(D+1))  / ((N2+1)*(P+1))          \t\t\t// N1: Post Divider1,N2:Post Div2, P:Out Div,"),
    Write(" *             = FVCO *(D+1)                         \t\t \t// D:Frequency Doubler"),
    Write(" *"),
    Write(" *ex)    FIN=PLLINCLK/(R+1) = 8M/(3+1) = 2M            \t\t// R:3, PLLINCLK:8MHz(HSE)"),
    Write(" *       FOUT=(2M*(47+1)*(0+1)) / ((1+1)*(0+1) = 48MHz   // N1:47, D:0, N2:1, P:0"),
    Write(" *"),
    Write(" ************************************************************************************************/"),
    ChoiceLine(kPllen, "if (HAL_SCU_PLL_ClockConfig(%s,\t// Enable/Disable"),
    Write("\tPLLCON_BYPASS_PLL,      //PLLCON_BYPASS_FIN:0, PLLCON_BYPASS_PLL:1"),
    Write("\t0,\t\t\t\t\t\t// PLL FIN DIV - Not used."),
    IntLine(kPrediv, "\t%d,\t\t\t\t\t\t// PREDIV(R)"),
    IntLine(kPostdiv1, "\t%d,\t\t\t\t\t\t// POSTDIV1(N1)"),
    IntLine(kPostdiv2, "\t%d,\t\t\t\t\t\t// POSTDIV2(N2)"),
    IntLine(kOutdiv, "\t%d) == ERROR) {\t\t\t// OUTDIV(P)"),
    Write("\tError_Handler();"),
    Write("}"),
    Write(""),
    ChoiceLine(kMclksel, "HAL_SCU_SystemClockChange(%s);"),
    Write(""),
    ChoiceLine(kText1csel, "+\tSCU->MCCR1 = 0x0%s"),
    IntLine(kText1div, "+%02x"),
    ChoiceLine(kStcsel, "+0%s"),
    IntLine(kStdiv, "+%02x;\t\t//TEXT1DIV, SYSTICKDIV\n"),
    ChoiceLine(kText3csel, "+\tSCU->MCCR2 = 0x0%s"),
    IntLine(kText3div, "+%02x"),
    ChoiceLine(kText20csel, "+0%s"),
    IntLine(kText20div, "+%02x;\t\t//TEXT3DIV, TEXT2DIV\n"),
    ChoiceLine(kWtextcsel, "+\tSCU->MCCR3 = 0x0%s"),
    IntLine(kWtextcdiv, "+%02x"),
    ChoiceLine(kWdtcsel, "+0%s"),
    IntLine(kWdtdiv, "+%02x"),
    ChoiceLine(kLsi40k, "+ | (%s << 11);\t\t//WTEXTDIV, WDTDIV, LSI40kHz\n"),
    ChoiceLine(kPd0csel, "+\tSCU->MCCR4 = 0x0%s"),
    IntLine(kPd0div, "+%02x;\t\t//PD0DIV\n"),
    ChoiceLine(kUsbcsel, "+\tSCU->MCCR5 = 0x0%s"),
    ChoiceLine(kUsbextclken, "+0%s"),
    ChoiceLine(kRtccsel, "+0%s"),
    IntLine(kRtcdiv, "+%02x\t\t//USBCSEL,USBEXTCLKEN,RTCCSEL,RTCDIV\n"),
    ChoiceLine(kTsrefclkSel, "+\t\t\t\t\t| (%s << 14)\t//\tRSREFCLK_SEL\n"),
    ChoiceLine(kTssenseclkSel, "+\t\t\t\t\t| (%s << 12)\t//\tTSSENSECLK_SEL\n"),
    ChoiceLine(kLsitsEn, "+\t\t\t\t\t| (%s << 11);\t//\tLSITS_EN\n"),
    ChoiceLine(kText21csel, "+\tSCU->MCCR6 = 0x0%s"),
    IntLine(kText21div, "+%02x"),
    ChoiceLine(kText40csel, "+0%s"),
    IntLine(kText40div, "+%02x;\t\t//WTEXTDIV, WDTDIV\n"),
    Write(""),
    DoubleLine(kHclkMHz, "SystemCoreClock = %lfe6;"),
    DoubleLine(kPclkMHz, "SystemPeriClock = %lfe6;"),
    Write(""),
    Write("// flash memory controller"),
    Write("FMC->MR = 0x3C;       // after changing 0x3C -> 0xC3 in FMMR reg, flash access timing will be able to be set."),
    Write("FMC->MR = 0xC3;       // enter flash access timing changing mode"),
    Write("FMC->CFG = (0x7858<<16)   | (2<<8);  //flash access cycles"),
    Write("FMC->MR = 0;\t      // exit flash access timing --> normal mode"),
    EndOfCode(),
};

}  // namespace tq6b75
