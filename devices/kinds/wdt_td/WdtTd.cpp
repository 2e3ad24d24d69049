// Watchdog of the table-driven families: its tables, row for row, the interval, the check and
// the TQ4D generator.
#include "kinds/wdt_td/WdtTd.h"

#include "frame/FamilyFrame.h"
#include "frame/KindSteps.h"
#include "frame/TableRows.h"

double wdt_td::CountClock(const FamilyFrame& family, const BlockSpec& blockSpec)
{
    static constexpr double kDividers[8] = {1, 4, 8, 16, 32, 64, 128, 256};
    const RegImage* wdt = family.Block(blockSpec.id, 0);
    if (!wdt)
        return 0.0;
    const std::uint32_t w2 = wdt->word[2];
    const double clk = (w2 & 8u) ? family.BlockClockHz(blockSpec) : family.ClockHz({Clock::Mclk});
    return clk / kDividers[w2 & 7u];
}

namespace {

using namespace rows;

enum WdtField {
    kPrescaler = 1, kClockSource = 2, kModeTq4d = 3, kPrioTq4d = 4, kModeTq8d406 = 4, kDebug = 6,
    kLoad = 11, kInterval = 12, kPrioTq8d406 = 14,
};

constexpr TextCode kPrescalersTq4d[] = {
    {"WDTCLKIN", "WDT_CLK_DIV_1"}, {"WDTCLKIN/4", "WDT_CLK_DIV_4"}, {"WDTCLKIN/8", "WDT_CLK_DIV_8"},
    {"WDTCLKIN/16", "WDT_CLK_DIV_16"}, {"WDTCLKIN/32", "WDT_CLK_DIV_32"}, {"WDTCLKIN/64", "WDT_CLK_DIV_64"},
    {"WDTCLKIN/128", "WDT_CLK_DIV_128"}, {"WDTCLKIN/256", "WDT_CLK_DIV_256"},
};
constexpr TextCode kPrescalersTq8d406[] = {
    {"WDTCLKIN", "1"}, {"WDTCLKIN/4", "4"}, {"WDTCLKIN/8", "8"}, {"WDTCLKIN/16", "16"},
    {"WDTCLKIN/32", "32"}, {"WDTCLKIN/64", "64"}, {"WDTCLKIN/128", "128"}, {"WDTCLKIN/256", "256"},
};
constexpr TextCode kSources[] = {{"PCLK", "WDT_CLK_SRC_PCLK"}, {"EXT(MCCR1)", "WDT_CLK_SRC_EXTERNAL"}};
constexpr TextCode kModesTq4d[] = {{"RESET", "WDT_MODE_RESET"}, {"Interrupt", "WDT_MODE_IRQ"}};
constexpr TextCode kModesTq8d406[] = {{"Reset on underflow", "WDT_MODE_RESET"}, {"Interrupt on underflow", "WDT_MODE_IRQ"}};
constexpr TextCode kOnOff[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
constexpr TextCode kLevels[] = {
    {"Level-0", nullptr}, {"Level-1", nullptr}, {"Level-2", nullptr}, {"Level-3", nullptr},
    {"Level-4", nullptr}, {"Level-5", nullptr}, {"Level-6", nullptr}, {"Level-7", nullptr},
};

constexpr const char* kPrescalerHelp = "Counter clock prescaler\nWDTCLK = WDTCLKIN / WPRS";
constexpr const char* kSourceHelp = "WDTCLKIN clock source selection";
constexpr const char* kLoadHelp =
    "WDT load value register\nIf the WDTEN remains at 1, the LR register will be updated with the CNT value";

// The load register group of both tables.
constexpr PropDesc kLoadGroup = Group("WDT Load reg.");
constexpr PropDesc kLoadRow =
    Number(kLoad, "WDTLR", kFieldInt, {0, 0, 32}, {0, 2147483647}, "%ld", "%ld", kLoadHelp);
constexpr PropDesc kIntervalRow =
    Number(kInterval, "WDT Interval(ms)", kFieldDoubleGrey, {3, 0, 32}, {0, 4294967295u}, "%.3lf", "%lf",
           "WDT Interval(ms)");

constexpr PropDesc kFieldsTq4d[] = {
    Group("WDT Control reg."),
    Choice(kPrescaler, "Prescaler", kFieldChoice, {2, 0, 3}, {0, 8}, kPrescalersTq4d, kPrescalerHelp),
    Choice(kClockSource, "Clock Source", kFieldChoice, {2, 3, 1}, {0, 2}, kSources, kSourceHelp),
    Choice(kModeTq4d, "MODE", kFieldChoiceIrq, {2, 4, 1}, {0, 2}, kModesTq4d, "WDT Mode"),
    Number(kPrioTq4d, "WDT Int. Prio.", kFieldInt, {4, 0, 3}, {0, 8}, "%d", "%d", "WDT Interrupt Priority"),
    kLoadGroup,
    kLoadRow,
    kIntervalRow,
    EndOfTable(),
};

constexpr PropDesc kFieldsTq8d406[] = {
    Group("WDT Control reg."),
    Choice(kPrescaler, "WPRS", kFieldChoice, {2, 0, 3}, {0, 8}, kPrescalersTq8d406, kPrescalerHelp),
    Choice(kClockSource, "CKSEL", kFieldChoice, {2, 3, 1}, {0, 2}, kSources, kSourceHelp),
    Choice(kModeTq8d406, "Mode", kFieldChoiceIrq, {2, 6, 1}, {0, 2}, kModesTq8d406, "WDT event mode - Reset or Interrupt"),
    Choice(kDebug, "WDBG", kFieldChoice, {2, 15, 1}, {0, 2}, kOnOff, "WDT working in debug mode"),
    kLoadGroup,
    kLoadRow,
    kIntervalRow,
    Group("Interrupt"),
    Choice(kPrioTq8d406, "Intr. Priority", kFieldChoice, {4, 0, 3}, {0, 8}, kLevels, "I2C Interrupt Priority"),
    EndOfTable(),
};

constexpr CodeLine kBodyTq4d[] = {
    Write("struct wdt_cfg cfg;"),
    Write(""),
    ChoiceLine(kClockSource, "cfg.clk_src = %s;"),
    ChoiceLine(kPrescaler, "cfg.clk_div = %s;"),
    ChoiceLine(kModeTq4d, "cfg.mode = %s;"),
    IntLine(kPrioTq4d, "cfg.irq_prio = %d;"),
    Write("HAL_WDT_Init(&cfg, WDT_IRQ_Callback, NULL);"),
    Write(""),
    IntLine(kLoad, "HAL_WDT_Start(%d);"),
    EndOfCode(),
};
// Written as an empty handler after Init_WDT, whatever the mode.
constexpr const char* kHandlerTq4d = "WDT_IRQ_Callback(unsigned long *stacked_regs, void *context)";

constexpr CodeLine kBodyTq8d406[] = {
    Write("void app_wdt_irq_handler(unsigned long* stacked_regs, void* context);\n"),
    Write("struct wdt_cfg cfg;\n"),
    Write("/* Initialize Watchdog */"),
    ChoiceLine(kClockSource, "cfg.clk_src = %s;"),
    ChoiceLine(kPrescaler, "cfg.clk_div = WDT_CLK_DIV_%s;"),
    ChoiceLine(kModeTq8d406, "cfg.mode = %s;"),
    IntLine(kPrioTq8d406, "cfg.irq_prio = %d;"),
    Write("HAL_WDT_Init(&cfg, app_wdt_irq_handler, NULL);"),
    Write(""),
    Write("/* Start Watchdog: e.g. 5 seconds */"),
    IntLine(kLoad, "HAL_WDT_Start(%d); "),
    EndOfCode(),
};
constexpr CodeLine kHandlerTq8d406[] = {
    Write("-void app_wdt_irq_handler(unsigned long* stacked_regs, void* context)\n{"),
    Write("\t/* feed the Watchdog */"),
    Write("\tHAL_WDT_Feed();"),
    Write("-}\n"),
    EndOfCode(),
};

// "WDT Interval(ms)": the load value in counts of the watchdog clock. Without a clock the
// interval is infinite (not a number for a load of 0), printed "inf" ("nan") by the page.
void DeriveInterval(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double clock = wdt_td::CountClock(family, blockSpec);
    const PropDesc& load = *CDev_Parent::FindField(blockSpec.kind->fields, kLoad);
    const PropDesc& interval = *CDev_Parent::FindField(blockSpec.kind->fields, kInterval);
    for (RegImage& wdt : family.Blocks(blockSpec.id))
        wdt.value[interval.word] = CDev_Parent::HeldValue(wdt, load) * 1000.0 / clock;
}

// Pages never make the first double negative; a project data file can, and then the watchdog's
// time is reported and blamed on the clock. A clock that does not run ("inf"/"nan" on the page:
// its source stopped, or a clock item's divider 0) is told with the setting that starts it.
bool CheckWdt(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const std::string name = FamilyFrame::InstanceName(blockSpec, 0);
    const int entry = family.EnabledEntry(name);
    if (entry < 0)
        return true;
    const RegImage& wdt = family.Blocks(blockSpec.id)[0];
    int blame = -1;
    if (wdt.value[0] < 0) {
        TimeSettingWrong(family, name, blame);
    } else if (const auto runs = [&family, &blockSpec] { return wdt_td::CountClock(family, blockSpec) > 0; }; !runs()) {
        blame = family.FindPeri("Clock");
        ClockZeroTold(family, name, runs);
    }
    family.SetBlame(entry, blame);
    return blame < 0;
}

// Init_WDT, closed by the empty WDT_IRQ_Callback and its prototype.
void GenerateTq4d(FamilyFrame& family, const RegImage& block, int)
{
    family.PutBeginInitFunction("Init_WDT");
    family.EmitCodeTable(block, 0, kFieldsTq4d, kBodyTq4d, false);
    family.PutEndInitFunction(CDev_Parent::ExpandTemplate(kHandlerTq4d, 0));
}

}  // namespace

// CDev_TQ8D406's generation writes Init_WDT itself from the body and handler tables.
constinit const Kind kWdtTq4d{.fields = kFieldsTq4d, .check = CheckWdt, .derive = DeriveInterval,
                              .generate = GenerateTq4d, .body = kBodyTq4d};
constinit const Kind kWdtTq8d406{.fields = kFieldsTq8d406, .check = CheckWdt, .derive = DeriveInterval,
                                 .body = kBodyTq8d406, .handler = kHandlerTq8d406};
