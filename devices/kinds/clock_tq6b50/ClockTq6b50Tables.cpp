// Clock tables of TQ6B50x, row for row, and of the variants made from them.
#include "kinds/clock_tq6b50/ClockTq6b50Tables.h"

#include "frame/TableRows.h"

namespace tq6b50clock {

using namespace rows;

namespace {

// Holds the descriptor rows of the "Clock" block and the rows that write SystemClock_Config, and
// derives the variants' tables from them at compile time. The two sorts of row meet through the
// field ids: a code row names an id, and the descriptor with that id has the stored place and the
// code strings. A variant is a short list of edits applied to a copy of a base table, so a changed
// base row reaches the variants that neither replace nor drop it.
constexpr TextCode kDisableEnable[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
// Two choices, stored as 0 and 1. The four-way fields have {0, 4} in the same way, and the
// five-way ones {0, 5}.
constexpr Range kTwo{0, 2};

}  // namespace

// A choice's place is word, lowest bit and width: CLKODIV at {4, 3, 3} fills bits 3 to 5 of word
// 4, between CLKOS in bits 0 to 2 and POLSEL in bit 6, so a wider field would run into its
// neighbour. For a double the first number is its index among the block's doubles. The position of
// a text is the value stored, so the order matters: HCLKDIV 0 is MCLK/16 and 4 is MCLK/1, while
// PCLKDIV 0 is HCLK/1.
constexpr PropDesc kClockFieldsTq6b50[] = {
    Group("External Oscillator"),
    Choice(kMclksel, "MCLKSEL", kFieldChoice, {0, 0, 2}, {0, 4},
           {{"HIRC", "MCLKSEL_HIRC"}, {"XMOSC", "MCLKSEL_XMOSC"}, {"XSOSC", "MCLKSEL_XSOSC"}, {"WDTRC", "MCLKSEL_WDTRC"}},
           "System clock selection"),
    Choice(kHircen, "HIRCEN", kFieldChoice, {1, 2, 1}, kTwo, kDisableEnable, "High speed internal oscillator control"),
    Choice(kHircsel, "HIRCSEL", kFieldChoice, {1, 12, 2}, {0, 4},
           {{"40MHz HIRC", "HIRCSEL_HIRC1"}, {"20MHz HIRC", "HIRCSEL_HIRC2"}, {"10MHz HIRC", "HIRCSEL_HIRC4"},
            {"5MHz HIRC", "HIRCSEL_HIRC8"}},
           "HIRC Frequency Selection bits"),
    Choice(kXmoscen, "XMOSCEN", kFieldChoice, {1, 1, 1}, kTwo, kDisableEnable,
           "External crystal main oscillator control"),
    Choice(kXmfrng, "XMFRNG", kFieldChoice, {1, 8, 3}, {0, 6},
           {{"<4.5MHz", "XRNS_LE4p5MHz"}, {"<6.5MHz", "XRNS_LE6p5MHz"}, {"<8.5MHz", "XRNS_LE8p5MHz"},
            {"<10.5MHz", "XRNS_LE10p5MHz"}, {"<12.5MHz", "XRNS_LE12p5MHz"}, {"<16.5MHz", "XRNS_LE16p5MHz"}},
           "Main Oscillator Type and Frequency Range Selection bit"),
    Number(kXtal, "XTAL(MHz)", kFieldDouble, {6, 0, 0}, {0, 16000001}, "%.3lf", "%lf",
           "Specifies external clock frequency : 4 ~ 16MHz"),
    Choice(kXsoscen, "XSOSCEN", kFieldChoice, {1, 0, 1}, kTwo, kDisableEnable,
           "External crystal main oscillator control"),
    Choice(kWdtrcen, "WDTRCEN", kFieldChoice, {1, 3, 1}, kTwo, kDisableEnable, "Internal WDT oscillator control"),
    Choice(kHclkdiv, "HCLKDIV", kFieldChoice, {2, 0, 3}, {0, 5},
           {{"MCLK/16", "HDIV_MCLK16"}, {"MCLK/8", "HDIV_MCLK8"}, {"MCLK/4", "HDIV_MCLK4"}, {"MCLK/2", "HDIV_MCLK2"},
            {"MCLK/1", "HDIV_MCLK1"}},
           "Clock divider for HCLK input"),
    Number(kHclkMhz, "HCLK(MHz)", kFieldDoubleGrey, {8, 0, 0}, {0, 40}, "%.3lf", "%lf", "HCLOCK(MHz)"),
    Choice(kPclkdiv, "PCLKDIV", kFieldChoice, {3, 0, 2}, {0, 4},
           {{"HCLK/1", "PDIV_HCLK1"}, {"HCLK/2", "PDIV_HCLK2"}, {"HCLK/4", "PDIV_HCLK4"}, {"HCLK/8", "PDIV_HCLK8"}},
           "Clock divider for PCLK input"),
    Number(kPclkMhz, "PCLK(MHz)", kFieldDoubleGrey, {9, 0, 0}, {0, 40}, "%.3lf", "%lf", "PCLOCK(MHz)"),
    Group("Clock out"),
    Choice(kClkoen, "CLKOEN", kFieldChoice, {4, 7, 1}, kTwo, kDisableEnable, "Enable CLKO clock output"),
    Choice(kPolsel, "POLSEL", kFieldChoice, {4, 6, 1}, kTwo,
           {{"Low level during disable", "POLSEL_Low"}, {"High level during disable", "POLSEL_High"}},
           "Clock Output Polarity Selection bit when disable"),
    Choice(kClkos, "CLKOS", kFieldChoice, {4, 0, 3}, {0, 5},
           {{"MCLK", "CLKOS_MCLK"}, {"WDTRC", "CLKOS_WDTRC"}, {"HIRC", "CLKOS_HIRC"}, {"HCLK", "CLKOS_HCLK"},
            {"PCLK", "CLKOS_PCLK"}},
           "Clock Output Selection bits"),
    Choice(kClkodiv, "CLKODIV", kFieldChoice, {4, 3, 3}, {0, 16},
           {{"1/1", "CLKODIV_SelectedClock1"}, {"1/2", "CLKODIV_SelectedClock2"}, {"1/4", "CLKODIV_SelectedClock4"},
            {"1/8", "CLKODIV_SelectedClock8"}, {"1/16", "CLKODIV_SelectedClock16"},
            {"1/32", "CLKODIV_SelectedClock32"}, {"1/64", "CLKODIV_SelectedClock64"},
            {"1/128", "CLKODIV_SelectedClock128"}},
           "Clock output divider value"),
    Number(kClkoMhz, "CLKO(MHz)", kFieldDoubleGrey, {10, 0, 0}, {0, 40000000}, "%.3lf", "%lf", "Clock output(MHz)"),
    Group("Clock Monitoring"),
    Choice(kMonen, "MONEN", kFieldChoice, {5, 7, 1}, kTwo, kDisableEnable, "Clock Output Enable bit"),
    Choice(kMacts, "MACTS", kFieldChoice, {5, 5, 2}, {0, 3},
           {{"Flag only", "MACTS_FlagChk"}, {"Generate Reset", "MACTS_RstGen"}, {"Change to WDTRC", "MACTS_SysClkChg"}},
           "Clock Monitoring Action Selection bits"),
    Choice(kMoncs, "MONCS", kFieldChoice, {5, 0, 2}, {0, 4},
           {{"MCLK", "MONCS_MCLK"}, {"HIRC", "MONCS_HIRC"}, {"XMOSC", "MONCS_XMOSC"}, {"XSOSC", "MONCS_XSOSC"}},
           "Monitored Clock Selection bits"),
    Group("WT & LCDD"),
    Choice(kWldiv, "WLDIV", kFieldChoice, {2, 4, 3}, {0, 5},
           {{"MCLK/64", "WLDIV_MCLK64"}, {"MCLK/128", "WLDIV_MCLK128"}, {"MCLK/256", "WLDIV_MCLK256"},
            {"MCLK/512", "WLDIV_MCLK512"}, {"MCLK/1024", "WLDIV_MCLK1024"}},
           "Clock Divide bits for Watch Timer and LCD Driver, Divider 2"),
    Number(kWtLcdKhz, "WT/LCDCLK(kHz)", kFieldDoubleGrey, {11, 0, 0}, {0, 40000000}, "%.3lf", "%lf",
           "Watch Timer and LCD Driver Clock(kHz)"),
    Choice(kSystdiv, "SYSTDIV", kFieldChoice, {3, 4, 2}, {0, 4},
           {{"HCLK/1", "SYSTDIV_HCLK1"}, {"HCLK/2", "SYSTDIV_HCLK2"}, {"HCLK/4", "SYSTDIV_HCLK4"},
            {"HCLK/8", "SYSTDIV_HCLK8"}},
           "Clock divider for PCLK input"),
    Number(kSysTickMhz, "SysTickIn(MHz)", kFieldDoubleGrey, {12, 0, 0}, {0, 40000000}, "%.3lf", "%lf",
           "SysTick ClockK(MHz)"),
    EndOfTable(),
};

// The rows follow the order the chip needs: sources on, a wait for them to settle, the dividers,
// and only then the switch of the main clock, which must find its source running. Rows starting
// with "+" are pieces of one statement. The enable call opens with 0 so that the pieces can be
// added in any combination: HIRC alone with HIRCSEL 0 gives "HAL_SCU_ClockSource_Enable(0 |
// CLKSRCR_HIRCEN, HIRCSEL_HIRC1);". The variants' edits address these rows by number, so a row
// added or removed here shifts their targets.
constexpr CodeLine kClockCodeTq6b50[] = {
    Write("uint32_t\ti;"),
    Write(""),
    Write("// All Clock Source Enable"),
    Open(kXmoscen, 1, 1, ""),
    ChoiceLine(kXmfrng, "HAL_SCU_MainXtal_PinConfig(%s);"),
    Open(kXsoscen, 1, 1, "HAL_SCU_SubXtal_PinConfig();"),
    Line(kCodeCloseA, 0, 0, 0, ""),
    Write("+\tHAL_SCU_ClockSource_Enable(0"),
    Open(kHircen, 1, 1, "+ | CLKSRCR_HIRCEN"),
    Open(kXmoscen, 1, 1, "+ | CLKSRCR_XMOSCEN"),
    Open(kXsoscen, 1, 1, "+ | CLKSRCR_XSOSCEN"),
    Open(kWdtrcen, 1, 1, "+ | CLKSRCR_WDTRCEN"),
    Line(kCodeCloseA, 0, 0, 0, ""),
    ChoiceLine(kHircsel, "+, %s);\n"),
    Write(""),
    Write("for (i=0; i<1000; i++); // Clock Stable Time"),
    Write(""),
    Write("// set HCLK divisor, PCLK divisor"),
    ChoiceLine(kHclkdiv, "+\tHAL_SCU_SystemClockDivider(%s, "),
    ChoiceLine(kPclkdiv, "+%s);\t// HCLK, SysTick & PCLK divisor\n\n"),
    Write("// set WDT and LCD divisor, SysTick divisor"),
    ChoiceLine(kWldiv, "SCUCG->SCDIVR1 |= %s;"),
    ChoiceLine(kSystdiv, "SCUCG->SCDIVR2 |= %s;"),
    Write(""),
    Write("// Main Clock Selection"),
    ChoiceLine(kMclksel, "HAL_SCU_SystemClockChange(%s);\n"),
    Open(kMonen, 1, 1, ""),
    Write("// Clock Monitoring Enable"),
    ChoiceLine(kMacts, "+\tHAL_SCU_ClockMonitoring(%s, "),
    ChoiceLine(kMoncs, "+%s);\n"),
    Open(kClkoen, 1, 1, "\t"),
    Write("// Clock Output Configuration"),
    Write("HAL_SCU_CLKO_PinConfig();"),
    ChoiceLine(kClkos, "+\tHAL_SCU_ClockOutput(%s, "),
    ChoiceLine(kPolsel, "+%s, "),
    ChoiceLine(kClkodiv, "+%s);\n"),
    Line(kCodeCloseA, 0, 0, 0, "\t"),
    DoubleLine(kHclkMhz, "SystemCoreClock = %.3lfe6;"),
    DoubleLine(kPclkMhz, "SystemPeriClock = %.3lfe6;"),
    EndOfCode(),
};

namespace {

// The 32 MHz internal oscillator of TQ6E55x and the TQ6N families: other texts, the same code
// strings.
constexpr PropDesc kHircsel32 =
    Choice(kHircsel, "HIRCSEL", kFieldChoice, {1, 12, 2}, {0, 4},
           {{"32MHz HIRC", "HIRCSEL_HIRC1"}, {"16MHz HIRC", "HIRCSEL_HIRC2"}, {"8MHz HIRC", "HIRCSEL_HIRC4"},
            {"4MHz HIRC", "HIRCSEL_HIRC8"}},
           "HIRC Frequency Selection bits");

// The edit swaps the whole record, which is why kHircsel32 repeats the place {1, 12, 2} and the
// code strings. Value 2 reads "8MHz HIRC" instead of "10MHz HIRC" but still writes HIRCSEL_HIRC4.
constexpr RowEdit<PropDesc> kTq6e55Edits[] = {Replace(ById(kHircsel), kHircsel32)};
// The size is a template argument, so it is worked out from the same table and edits before the
// copy is made. Both mentions must name the same edit list, or the size would not fit the result.
constexpr auto kTq6e55Fields =
    Edited<EditedSize(kClockFieldsTq6b50, kTq6e55Edits)>(kClockFieldsTq6b50, kTq6e55Edits);

// TQ6N50x, TQ6N60x, TQ6N65x: the 32 MHz HIRCSEL texts and no crystal range item.
constexpr RowEdit<PropDesc> kTq6nEdits[] = {Replace(ById(kHircsel), kHircsel32), Drop<PropDesc>(ById(kXmfrng))};
// One row shorter than the base, because XMFRNG is dropped. Code that looks up kXmfrng must
// therefore cope with finding no record in this table.
constexpr auto kTq6nFields = Edited<EditedSize(kClockFieldsTq6b50, kTq6nEdits)>(kClockFieldsTq6b50, kTq6nEdits);

// TQ6W90x: the help texts of CLKO(MHz) and SysTickIn(MHz) name other units.
constexpr RowEdit<PropDesc> kTq6w90Edits[] = {
    Replace(ById(kClkoMhz), Number(kClkoMhz, "CLKO(MHz)", kFieldDoubleGrey, {10, 0, 0}, {0, 40000000}, "%.3lf", "%lf",
                                   "Clock output(Hz)")),
    Replace(ById(kSysTickMhz), Number(kSysTickMhz, "SysTickIn(MHz)", kFieldDoubleGrey, {12, 0, 0}, {0, 40000000},
                                      "%.3lf", "%lf", "SysTick ClockK(kHz)")),
};
// Both replaced records keep the places 10 and 12 of the base rows, so the computed values are
// still found there. HIRCSEL and XMFRNG stay as in the base table, including the 40 MHz texts.
constexpr auto kTq6w90Fields =
    Edited<EditedSize(kClockFieldsTq6b50, kTq6w90Edits)>(kClockFieldsTq6b50, kTq6w90Edits);

// SystemClock_Config of the TQ6N families: HCLK and PCLK with six decimals (rows 38 and 39);
// TQ6N50x, TQ6N60x and TQ6N65x also configure the crystal pins without a range (row 5, written
// when XMOSCEN is 1) and the CLKO pin on port C (row 33).
constexpr CodeLine kCoreClock6 = DoubleLine(kHclkMhz, "SystemCoreClock = %lfe6;");
// Six decimals matter for slow clocks: 0.032768 MHz is written as 0.032768e6 here, where the base
// row's three decimals give 0.033e6.
constexpr CodeLine kPeriClock6 = DoubleLine(kPclkMhz, "SystemPeriClock = %lfe6;");
// Code rows are picked by number, counted from 1: rows 38 and 39 are the last two before the end
// row. Row 5 can stay, since this variant's descriptor table still has XMFRNG.
constexpr RowEdit<CodeLine> kTq6w90CodeEdits[] = {
    Replace(ByRow(38), kCoreClock6),
    Replace(ByRow(39), kPeriClock6),
};
// Row 5 has to go because it prints the code string of XMFRNG, a field these families' descriptor
// table lacks. Its replacement tests XMOSCEN itself. Row 33 is the CLKO pin call inside the part
// written for CLKOEN. If the base table changes length above any of these rows, the numbers must
// move with it.
constexpr RowEdit<CodeLine> kTq6nCodeEdits[] = {
    Replace(ByRow(5), WriteIf(kXmoscen, 1, 1, "HAL_SCU_MainXtal_PinConfig();")),
    Replace(ByRow(33), Write("HAL_SCU_CLKO_PinConfig((Pn_Type*)PC, 0);")),
    Replace(ByRow(38), kCoreClock6),
    Replace(ByRow(39), kPeriClock6),
};
constexpr auto kTq6w90Code =
    Edited<EditedSize(kClockCodeTq6b50, kTq6w90CodeEdits)>(kClockCodeTq6b50, kTq6w90CodeEdits);
// The edits only replace, so the row count and the numbering stay those of the base code table.
constexpr auto kTq6nCode = Edited<EditedSize(kClockCodeTq6b50, kTq6nCodeEdits)>(kClockCodeTq6b50, kTq6nCodeEdits);

}  // namespace

// The arrays are private to this source and only the address of the first row goes out. The length
// is lost with that, so readers depend on the end row copied from the base table. This variant has
// no code table of its own and goes with the base one.
const PropDesc* const kClockFieldsTq6e55 = kTq6e55Fields.data();
const PropDesc* const kClockFieldsTq6n = kTq6nFields.data();
const PropDesc* const kClockFieldsTq6w90 = kTq6w90Fields.data();
// Belongs with kClockFieldsTq6n. The base code table would ask that descriptor table for XMFRNG,
// which it does not have.
const CodeLine* const kClockCodeTq6n = kTq6nCode.data();
const CodeLine* const kClockCodeTq6w90 = kTq6w90Code.data();

}  // namespace tq6b50clock
