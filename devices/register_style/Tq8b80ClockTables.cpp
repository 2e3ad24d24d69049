// Clock descriptor and clock code-template tables of TQ8B80x, row for row.
#include "register_style/Tq8b80ClockTables.h"

#include "frame/TableRows.h"

namespace tq8b80 {
namespace {

using namespace rows;

// Describes the clock settings as data: one table lays out the property page, the other the
// generated start-up code. The field ids join them, and a choice's stored value is its row number
// in these text lists, the first string being shown and the second written, so reordering rows
// changes what saved settings mean. The code table is written from top to bottom, and its order is
// the order of the register accesses: leave legacy mode, stop the watchdog, set the flash wait,
// start oscillators, set up monitoring, wait for the crystal, set the PLL, then switch the bus
// clocks.
constexpr TextCode kRoscenTexts[] = {
    {"Disable", "0"}, {"ROSC/1", "PMU_CCR_ROSCEN_DIV_BY_1"}, {"ROSC/2", "PMU_CCR_ROSCEN_DIV_BY_2"}};
// This code is ORed into reg_val after the ROSCEN line has assigned it. That line is the only one
// of the four oscillator lines using a plain "=", so it must stay first; its "0" for Disable still
// gives the variable a defined start. PMU->CCR is then written once with all four.
constexpr TextCode kIosc16enTexts[] = {{"Disable", "PMU_CCR_IOSC16EN_STOP"}, {"Enable", "PMU_CCR_IOSC16EN_DIV_BY_1"}};
// Even Disable needs a code name here, because the line is written whatever the choice is.
constexpr TextCode kSxoscenTexts[] = {{"Disable", "PMU_CCR_SXOSCEN_STOP"},
                                 {"SXOSC/1", "PMU_CCR_SXOSCEN_DIV_BY_1"},
                                 {"SXOSC/2", "PMU_CCR_SXOSCEN_DIV_BY_2"}};
// Three values, two strings: a stored 2 shows and writes "".
constexpr TextCode kMxoscenTexts[] = {{"Disable", "PMU_CCR_MXOSCEN_STOP"}, {"Enable", "PMU_CCR_MXOSCEN_DIV_BY_1"}};
// The code is glued directly behind "XTAL" in the PLL call, so it has to complete a driver
// constant: 8MHz makes XTAL8MHz. It is written only while the PLL is enabled and takes the crystal
// as its input.
constexpr TextCode kMainXtalTexts[] = {{"4MHz", "4MHz"}, {"8MHz", "8MHz"}, {"10MHz", "10MHz"}};
// No code strings are needed: the code table only tests PLLEN as a condition and has no line for
// CLKOEN. A ChoiceLine on either field would need real strings here first.
constexpr TextCode kDisableEnable[] = {{"Disable", nullptr}, {"Enable", nullptr}};
// IOSC16 is a complete argument, while XTAL is a prefix that the crystal frequency completes. Row
// 1 is the value the inner block of the PLL call tests, so the two rows cannot be swapped alone.
// With 48 MHz out, the call reads PMU_SetPLLFreq(PMU, IOSC16MHz, PLL48MHz ); or, for an 8 MHz
// crystal, PMU_SetPLLFreq(PMU, XTAL8MHz, PLL48MHz );.
constexpr TextCode kPllInputTexts[] = {{"IOSC16", "IOSC16MHz"}, {"XTAL", "XTAL"}};
// The generated code clears the old bus selection with ~0x0703 before ORing in the new codes. That
// mask is bits 0 and 1 for MCLKSEL, 8 and 9 for HCLKDIV and 10 for PCLKDIV, matching the positions
// in kClockFields; a field that moves or widens needs the mask changed too, or old bits stay set.
constexpr TextCode kMclkselTexts[] = {
    {"ROSC", "PMU_BCCR_MCLKSEL_RING_OSC"}, {"SubOscillator", "PMU_BCCR_MCLKSEL_SUB_OSC"},
    {"PLL", "PMU_BCCR_MCLKSEL_PLL"}, {"PLL bypass", "PMU_BCCR_MCLKSEL_PLL_BYPASS"}};
// The stored value is a row number, not the divisor: 2 stands for MCLK/4.
constexpr TextCode kHclkdivTexts[] = {{"MCLK/1", "PMU_BCCR_HCLKDIV_DIV_BY_1"},
                                 {"MCLK/2", "PMU_BCCR_HCLKDIV_DIV_BY_2"},
                                 {"MCLK/4", "PMU_BCCR_HCLKDIV_DIV_BY_4"}};
// This divider follows HCLKDIV, so the two multiply: MCLK at 96 MHz with MCLK/2 and HCLK/2 gives
// HCLK 48 and PCLK 24. The code table appends "e6" to these MHz values, so SystemCoreClock is
// written as 48.000000e6, in Hz.
constexpr TextCode kPclkdivTexts[] = {{"HCLK/1", "PMU_BCCR_PCLKDIV_DIV_BY_1"}, {"HCLK/2", "PMU_BCCR_PCLKDIV_DIV_BY_2"}};
// A monitor's code string prefixes its line: "//" comments it out.
constexpr TextCode kMonitor[] = {{"Disable", "//"}, {"Enable", ""}};
// Has no code strings because the code table holds no line for this field.
constexpr TextCode kClkoselTexts[] = {{"PLL Output", nullptr}, {"MCLK", nullptr}};
// Row 0 is undivided and each later row i divides by 2 * i: row 3 is 1/6 and row 15 is 1/30. The
// sixteen rows fill the four-bit field exactly.
constexpr TextCode kClkodivTexts[] = {
    {"1/1", nullptr},  {"1/2", nullptr},  {"1/4", nullptr},  {"1/6", nullptr},  {"1/8", nullptr},  {"1/10", nullptr},
    {"1/12", nullptr}, {"1/14", nullptr}, {"1/16", nullptr}, {"1/18", nullptr}, {"1/20", nullptr}, {"1/22", nullptr},
    {"1/24", nullptr}, {"1/26", nullptr}, {"1/28", nullptr}, {"1/30", nullptr}};

}  // namespace

// In a Choice row the first braces place the value as word, lowest bit and width: ROSCEN at {0, 6,
// 2} holding 2 adds 0x80 to word 0. Fields sharing a word must not overlap, as with CLKODIV in
// bits 0 to 3 of word 4, CLKOEN in bit 4 and CLKOSEL in bit 5. In a Number row the first value is
// the ClockDouble index instead, so it has to agree with that enum: 9 is the PLL output, the one
// number entered by hand.
const PropDesc kClockFields[] = {
    Group("Clock source control"),
    Choice(kRoscen,   "ROSCEN",   kFieldChoice, {0, 6, 2}, {0, 3}, kRoscenTexts,   "Enable Internal Ring Oscillator."),
    Choice(kIosc16en, "IOSC16EN", kFieldChoice, {0, 4, 1}, {0, 3}, kIosc16enTexts, "Enable Internal 16MHz Oscillator."),
    Choice(kSxoscen,  "SXOSCEN",  kFieldChoice, {0, 2, 2}, {0, 3}, kSxoscenTexts,  "Enable External Suboscillator."),
    Choice(kMxoscen,  "MXOSCEN",  kFieldChoice, {0, 0, 2}, {0, 3}, kMxoscenTexts,  "Enable External Main Oscillator."),
    Choice(kMainXtal, "Main XTAL(MHz)", kFieldChoice, {11, 0, 2}, {0, 3}, kMainXtalTexts, "Main XTAL Frequency(MHz)"),
    Group("PLL Control"),
    Choice(kPllen,     "PLLEN",     kFieldChoiceIrq, {5, 14, 1}, {0, 2}, kDisableEnable, "PLL enable"),
    Choice(kPllInput,  "PLL Input", kFieldChoice,    {10, 0, 1}, {0, 2}, kPllInputTexts, "PLL Input source selection"),
    Number(kPllInMHz,  "PLL In(MHz)",  kFieldDoubleGrey, {10, 0, 0}, {0, 0}, "%.3lf", "%lf", "PLL Input Frequency"),
    Number(kPllOutMHz, "PLL Out(MHz)", kFieldDouble,     {9, 0, 0},  {0, 0}, "%.0lf", "%lf", "PLL Output Frequency (8 ~ 100MHz)"),
    Group("BUS Clock Settings"),
    Choice(kMclksel, "MCLKSEL", kFieldChoice, {3, 0, 2},  {0, 4}, kMclkselTexts, "System clock selection"),
    Choice(kHclkdiv, "HCLKDIV", kFieldChoice, {3, 8, 2},  {0, 3}, kHclkdivTexts, "Clock divider for HCLK input"),
    Choice(kPclkdiv, "PCLKDIV", kFieldChoice, {3, 10, 1}, {0, 2}, kPclkdivTexts, "Clock divider for PCLK input"),
    Number(kHclkMHz, "HCLK(MHz)", kFieldDoubleGrey, {12, 0, 0}, {0, 0}, "%.3lf", "%lf", "AHB CLOCK(MHz)"),
    Number(kPclkMHz, "PCLK(MHz)", kFieldDoubleGrey, {13, 0, 0}, {0, 0}, "%.3lf", "%lf", "APB CLOCK(MHz)"),
    Number(kMclkMHz, "MCLK(MHz)", kFieldDoubleGrey, {14, 0, 0}, {0, 0}, "%.3lf", "%lf", "MCLK PCLOCK(MHz)"),
    Group("Clock Monitoring"),
    Choice(kMclkmnt, "MCLKMNT", kFieldChoice,    {2, 8, 1},  {0, 2}, kMonitor, "Enable MCLK Clock Monitoring"),
    Choice(kMxoscie, "MXOSCIE", kFieldChoiceIrq, {1, 14, 1}, {0, 2}, kMonitor, "Enable Main Oscillator Clock error interrupt"),
    Choice(kMclkie,  "MCLKIE",  kFieldChoiceIrq, {2, 14, 1}, {0, 2}, kMonitor, "Enable MCLK Clock error interrupt"),
    Choice(kRecover, "RECOVER", kFieldChoice,    {2, 15, 1}, {0, 2}, kMonitor, "Automatic recovery of MCLK errors"),
    Group("Clock out"),
    Choice(kClkoen,  "CLKOEN",  kFieldChoice, {4, 4, 1}, {0, 2},  kDisableEnable, "Enable CLKO clock output"),
    Choice(kClkosel, "CLKOSEL", kFieldChoice, {4, 5, 1}, {0, 2},  kClkoselTexts, "Selection of the clock to output on CLKO"),
    Choice(kClkodiv, "CLKODIV", kFieldChoice, {4, 0, 4}, {0, 16}, kClkodivTexts, "Clock output divider value"),
    Number(kClkoMHz, "CLKO(MHz)", kFieldDoubleGrey, {15, 0, 0}, {0, 0}, "%.3lf", "%lf", "Clock Output(MHz)"),
    EndOfTable(),
};

// "+" texts go out without the tab and line end the clock writer adds to the others.
const CodeLine kClockCode[] = {
    Write("uint32_t\t\treg_val;"),
    Write(""),
    Write("///////////////////////////////////////////////////////////////////////////////////"),
    Write("PMULEGACY->LEGACY = PMU_LEGACY_NORMAL_STEP1;"),
    Write("PMULEGACY->LEGACY = PMU_LEGACY_NORMAL_STEP2;"),
    Write("__enable_irq();\t\t\t// Enable Global interrupt in core"),
    Write("do {"),
    Write("\treg_val = PMULEGACY->LEGACY;"),
    Write("} while ((reg_val & PMU_LEGACY_MODE) != PMU_LEGACY_MODE_NORMAL);"),
    Write("///////////////////////////////////////////////////////////////////////////////////"),
    Write(""),
    Write("// Disable Watch-dog"),
    Write("WDT->CON = 0;"),
    Write("// Flash Wait Config"),
    Write("FMC->CON = 0x0303;"),
    Write(""),
    Write("// Enable Clocks"),
    ChoiceLine(kRoscen,   "reg_val = %s;\t\t// Enable LSI"),
    ChoiceLine(kIosc16en, "reg_val |= %s;\t\t// Enable HSI"),
    ChoiceLine(kSxoscen,  "reg_val |= %s;\t\t// Enable LSE"),
    ChoiceLine(kMxoscen,  "reg_val |= %s;\t\t// Enable HSE"),
    Write("PMU->CCR = reg_val;"),
    Write(""),
    Write("// Clock Monitorin Settings"),
    Write("reg_val = 0;"),
    Open(kMxoscen, 1, 2, "reg_val |= PMU_CMR_MXOSCMNT;\t\t// MXOSCMNT"),
    Line(kCodeCloseA, 0, 0, 0, ""),
    ChoiceLine(kMxoscie, "%sreg_val |= PMU_CMR_MXOSCIE;\t\t// MXOSCIE"),
    Write("PMU->CMR = reg_val;"),
    Write("reg_val = 0;"),
    ChoiceLine(kMclkmnt, "%sreg_val |= PMU_MCMR_MCKMNT;\t\t// MCLKMNT"),
    ChoiceLine(kMclkie,  "%sreg_val |= PMU_MCMR_MCKIE;\t\t// MCLKIE"),
    ChoiceLine(kRecover, "%sreg_val |= PMU_MCMR_RECOVER;\t\t// RECOVER"),
    Write("PMU->MCMR = reg_val;"),
    Write(""),
    Open(kMxoscen, 1, 2, "while (1) {\n\t\treg_val = PMU->CMR;\n\t\tif ((reg_val & PMU_CMR_MXOSCSTS) != 0)\n\t\t\tbreak;\n\t}\n"),
    Open(kPllen, 1, 1, "+\tPMU_SetPLLFreq(PMU, "),
    ChoiceLine(kPllInput, "+%s"),
    Line(kCodeOpenB, 1, 1, kPllInput, ""),
    ChoiceLine(kMainXtal, "+%s"),
    Line(kCodeCloseB, 0, 0, 0, ""),
    DoubleLine(kPllOutMHz, "+, PLL%.0lfMHz );\n"),
    Line(kCodeCloseA, 0, 0, 0, "\t"),
    Write("// BUS Clock Selection"),
    Write("reg_val = PMU->BCCR & ~0x0703;"),
    ChoiceLine(kMclksel, "reg_val |= %s;\t\t// MCLKSEL"),
    ChoiceLine(kHclkdiv, "reg_val |= %s;\t\t// HCLKDIV"),
    ChoiceLine(kPclkdiv, "reg_val |= %s;\t\t// PCLKDIV"),
    Write("PMU->BCCR = reg_val;"),
    Write(""),
    DoubleLine(kHclkMHz, "SystemCoreClock = %lfe6;"),
    DoubleLine(kPclkMHz, "SystemPeriClock = %lfe6;"),
    Write(""),
    Write("PMU->PCCR = 0xFFFFFFFFUL;\t\t\t\t\t// Peipheral Clock Control Enable"),
    Write("PMU->PER = 0xFFFFFFFFUL;\t\t\t\t\t// Peripheral Enable"),
    Write("PMU->PRER = 0xFFFFFFFFUL;\t\t\t\t\t// Peripheral Reset Enable"),
    Write(""),
    Write("PMU->LVDCON = (LVDCON_LVDEN | LVDCON_LVDRF | LVDCON_LVDREN | LVDCON_LVDRL_2_60V);\t// LVD Reset 2.6V"),
    Write(""),
    Write("//\tPMU->RSSR = 0;\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t// clear Reset Source Status"),
    Write(""),
    Write("+#if 1\t// Reset debounce setting\n"),
    Write("PCC->DPR = 8;\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t// PC6 debounce "),
    Write("PCC->DER = (0x0001 << 6);\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t// PC6 (nReset)"),
    Write("PCU_ConfigureFunction(PCC, PIN_6, PC6_MUX_nRESET);"),
    Write("PCU_SetDirection(PCC, PIN_6, LOGIC_INPUT);"),
    Write("PCU_ConfigurePullupdown(PCD, PIN_6, PUPD_DISABLE);"),
    Write(""),
    Write("PMU->RSER = (PMU->RSER) | (PMU_RSER_RSTRSTE | PMU_RSER_LVDRSTE);\t\t\t\t\t// set Reset Source (LVD, nRESET)"),
    Write("+#endif\t// Reset debounce setting\n"),
    EndOfCode(),
};

}  // namespace tq8b80
