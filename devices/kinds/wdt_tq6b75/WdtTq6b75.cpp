// The watchdog of TQ6B75x: its tables, "WDT Clock(MHz)" from its source and prescaler, the
// interval the load value gives, the time check and Init_WDT. "RSTEN" counts as an interrupt
// enable: its "Interrupt" choice brings the handler like the two interrupt enables.
#include "kinds/wdt_tq6b75/WdtTq6b75.h"

#include "frame/KindSteps.h"
#include "kinds/shared_tq6b75/CodeRows.h"

using namespace tq6b75;
using namespace rows;

namespace {

enum WdtField {
    kRsten = 3, kClkdiv = 4, kClockSource = 5, kClockMHz = 6, kData = 11, kWindow = 12, kIntervalMs = 13,
    kUnderflowIrq = 21, kWindowIrq = 22, kPriority = 23,
};

constexpr const char* kLoadHelp =
    "WDT data register\nOnce any value is written to this data register, the register can’t be changed until a "
    "system reset.";
constexpr const char* kWindowHelp =
    "WDT window register\nOnce any value is written to this data register, the register can’t be changed until a "
    "system reset.";

constexpr PropDesc kFields[] = {
    Group("WDT Control reg."),
    Choice(kRsten, "RSTEN", kFieldChoiceIrq, {0, 10, 1}, {0, 2}, {{"RESET", nullptr}, {"Interrupt", nullptr}},
           "Watch-dog Timer Reset Enable bits."),
    Choice(kClkdiv, "CLKDIV", kFieldChoice, {0, 0, 2}, {0, 4},
           {{"WDTCLKIN / 4", nullptr}, {"WDTCLKIN / 16", nullptr}, {"WDTCLKIN / 64", nullptr},
            {"WDTCLKIN / 256", nullptr}},
           "Watch - dog Timer Clock Divider bits, The clock which is selected by SCU_PPCLKSR[0]."),
    Choice(kClockSource, "Clock Source", kFieldChoice, {6, 0, 1}, {0, 2}, {{"LSI40kHz", nullptr}, {"MCCR3", nullptr}},
           "WDTCLKIN clock source selection"),
    Number(kClockMHz, "WDT Clock(MHz)", kFieldDoubleGrey, {kWdtClockValue, 0, 0}, {0, 0}, "%.3lf", "%lf",
           "WDT Input clock(MHz)"),
    Group("WDT Load reg."),
    Number(kData, "WDT Data", kFieldInt, {2, 0, 0}, {0, 2147483647}, "%ld", "%ld", kLoadHelp),
    Number(kWindow, "WDT Window", kFieldInt, {4, 0, 0}, {0, 2147483647}, "%ld", "%ld", kWindowHelp),
    Number(kIntervalMs, "WDT Interval(ms)", kFieldDoubleGrey, {kWdtTimeValue, 0, 0}, {0, 0}, "%.3lf", "%lf",
           "WDT Interval(ms)"),
    Group("Interrupt"),
    Choice(kUnderflowIrq, "Underflow Intr.", kFieldChoiceIrq, {0, 2, 1}, {0, 2}, kOnOffTexts,
           "Watch-dog Timer Underflow Interrupt Enable bit."),
    Choice(kWindowIrq, "Window Match Intr.", kFieldChoiceIrq, {0, 3, 1}, {0, 2}, kOnOffTexts,
           "Watch-dog Timer Window Match Interrupt Enable bit."),
    Number(kPriority, "WDT Int. Prio.", kFieldInt, {8, 0, 3}, {0, 8}, "%d", "%d", "WDT Interrupt Priority"),
    EndOfTable(),
};

constexpr CodeLine kBody[] = {
    Write("WDT_CFG_Type wdtCfg;"),
    Write(""),
    WithOwnStrings(ChoiceLine(kClockSource, "HAL_SCU_WDT_ClockConfig(%s);"), {"WDTCLK_LSI40kHz", "WDTCLK_MCCR3"}),
    Write(""),
    WithOwnStrings(ChoiceLine(kRsten, "wdtCfg.wdtResetEn = %s;"), {"ENABLE", "DISABLE"}),
    WithOwnStrings(ChoiceLine(kClkdiv, "wdtCfg.wdtClkDiv = %s;"), {"WDT_DIV_4", "WDT_DIV_16", "WDT_DIV_64", "WDT_DIV_256"}),
    IntLine(kData, "wdtCfg.wdtTmrConst = %d - 1;"),
    IntLine(kWindow, "wdtCfg.wdtWTmrConst = %d - 1;"),
    Write("if (HAL_WDT_Init(wdtCfg) != HAL_OK)\n\t{\n\t\tError_Handler();\n\t}"),
    Write(""),
    WithOwnStrings(IrqChoiceLine(kUnderflowIrq, "HAL_WDT_ConfigInterrupt(WDT_INTCFG_UNFIEN, %s);"), {"DISABLE", "ENABLE"}),
    WithOwnStrings(IrqChoiceLine(kWindowIrq, "HAL_WDT_ConfigInterrupt(WDT_INTCFG_WINMIEN, %s);"), {"DISABLE", "ENABLE"}),
    IrqIntLine(kPriority, "NVIC_SetPriority(WDT_IRQn, %d);"),
    IrqWrite("NVIC_EnableIRQ(WDT_IRQn);"),
    Write(""),
    Write("HAL_WDT_Start(ENABLE);"),
    EndOfCode(),
};

constexpr const char* kHandler =
    "void WDT_IRQHandler(void)\n"
    "{\n"
    "\tuint32_t status;\n"
    "\t\n"
    "\tstatus = HAL_WDT_GetStatus();\n"
    "\tif ( status & WDTSR_UNFIFLAG )     // Match Interrupt\n"
    "\t{\n"
    "\t\tHAL_WDT_ClearStatus( WDTSR_UNFIFLAG );\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t}\n"
    "\tif ( status & WDTSR_WINMIFLAG )     // Window Interrupt\n"
    "\t{\n"
    "\t\tHAL_WDT_ClearStatus( WDTSR_WINMIFLAG );\n"
    "\t\tHAL_WDT_ReloadTimeCounter();\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t}\n"
    "}\n";

constexpr double kLsi40kHz = 46875.0;
constexpr double kPrescalers[4] = {4, 16, 64, 256};

// Word 6 0 counts from the LSI40kHz clock, anything else from PCLK; word 0 bits 0-1 pick the
// prescaler. The interval is "WDT Data" counts of that clock ("Error" without one).
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& wdt : family.Blocks(blockSpec.id)) {
        const double clock = wdt.word[6] == 0 ? kLsi40kHz : pclk;
        wdt.value[kWdtClockValue] = clock / 1000000.0 / kPrescalers[wdt.word[0] & 3u];
        wdt.value[kWdtTimeValue] = CountsToMs(wdt.word[2], wdt.value[kWdtClockValue] * 1000000.0);
    }
}

// A load of 0, which the code would write as "0 - 1", counts nothing: it blames the watchdog
// itself. The window is a setting of its own over the whole range, 0 included. A time marked in
// a project data file blames "Clock".
bool IntervalKnown(FamilyFrame& family, const std::string& entry, const RegImage& wdt, int& blame)
{
    if (CDev_Parent::GetFieldValue(wdt, kFields, kData) == 0)
        return NotComputable(family, entry, entry, blame);
    return wdt.value[kWdtIntervalValue] < 0 ? TimeSettingWrong(family, entry, blame) : true;
}

bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinTest, IntervalKnown);
}

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, kWdtTq6b75, {"Init_WDT", InitTail::TemplateWhenIrq});
}

}  // namespace

const Kind kWdtTq6b75{
    .fields = kFields,
    .check = Check,
    .derive = Derive,
    .generate = Generate,
    .body = kBody,
    .callback = kHandler,
};
