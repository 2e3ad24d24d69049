// Free-run timer of the table-driven families: its tables, row for row, the check and the TQ4D
// generator.
#include "kinds/frt_td/FrtTd.h"

#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"
#include "frame/KindSteps.h"
#include "kinds/shared_td/Callback.h"

namespace {

using namespace rows;

// Two families share the timer's texts, counter rows and check, but each has its own field and
// body tables because their bits and items differ. GenerateTq4d feeds the TQ4D tables to the
// shared writer, while the TQ8D406 Kind only carries its tables and has no generate step. Ids are
// unique within one field table, not across both: 2 is the run mode in the TQ4D table and the mode
// in the other. A body table therefore has to be used with the field table of its own family.
enum FrtField {
    kModeTq4d = 1, kRunModeTq4d = 2, kPrioTq4d = 3, kModeTq8d406 = 2, kRunTypeTq8d406 = 5, kPrioTq8d406 = 6,
    kMatchCount = 11, kCount = 12, kClockSource = 21, kClockDivider = 22,
};

constexpr TextCode kModes[] = {{"Free run timer mode", "FRT_MODE_FREE_RUN"}, {"Match interrupt mode", "FRT_MODE_MATCH"}};
constexpr TextCode kRunModes[] = {{"Polling mode", "FRT_RUN_POLLING"}, {"Interrupt mode", "FRT_RUN_INTERRUPT"}};
// The index is the stored code in bits 8-10 of word 5, so code 3 selects HSE. The order is fixed
// by that field and cannot be rearranged for looks.
constexpr TextCode kSources[] = {
    {"LSI", "FRT_MCCR_CSEL_LSI"}, {"MCLK", "FRT_MCCR_CSEL_MCLK"}, {"HSI", "FRT_MCCR_CSEL_HSI"},
    {"HSE", "FRT_MCCR_CSEL_HSE"}, {"PLL", "FRT_MCCR_CSEL_PLL"},
};
// The two clocks of CDev_TQ8D406's FRT, named by what they select.
constexpr TextCode kInputClocks[] = {{"LSI", "FRT_MCCR_CSEL_LSI"}, {"MCLK", "FRT_MCCR_CSEL_MCLK"}};
// The code strings are nullptr because the priority is printed as a number through IntLine:
// "Level-3" gives cfg.irq_prio = 3.
constexpr TextCode kLevels[] = {
    {"Level-0", nullptr}, {"Level-1", nullptr}, {"Level-2", nullptr}, {"Level-3", nullptr},
    {"Level-4", nullptr}, {"Level-5", nullptr}, {"Level-6", nullptr}, {"Level-7", nullptr},
};

// The counters are shown and scanned in hexadecimal without a prefix.
constexpr PropDesc kMatchGroup = Group("Match counter reg.");
// The limit is the largest 32-bit value, with the u suffix to keep it unsigned. The page uses
// hexadecimal but both bodies print with %d, so 3E8 on the page becomes 1000 in
// HAL_FRT_SetMatchCounter.
constexpr PropDesc kMatchCountRow =
    Number(kMatchCount, "MCNT", kFieldInt, {1, 0, 32}, {0, 4294967295u}, "%x", "%x", "FRT match counter value");
// Shown and stored only: neither body table has a line for CNT.
constexpr PropDesc kCountRow = Number(kCount, "CNT", kFieldInt, {2, 0, 32}, {0, 4294967295u}, "%x", "%x", "Count data");

// The priority is a typed number in word 4 here, limited to 0 to 7 although its field is eight
// bits wide. Clock source and prescaler share word 5.
constexpr PropDesc kFieldsTq4d[] = {
    Group("Control reg."),
    Choice(kModeTq4d, "MODE", kFieldChoice, {0, 1, 1}, {0, 2}, kModes, "FRT event mode selection"),
    Choice(kRunModeTq4d, "Run Mode", kFieldChoiceIrq, {0, 8, 1}, {0, 2}, kRunModes, "FRT run mode selection"),
    Number(kPrioTq4d, "Int Priority", kFieldInt, {4, 0, 8}, {0, 7}, "%d", "%d", "FRT Interrupt Priority"),
    kMatchGroup,
    kMatchCountRow,
    kCountRow,
    Choice(kClockSource, "Clock source", kFieldChoice, {5, 8, 3}, {0, 5}, kSources, "FRT clock source"),
    Number(kClockDivider, "Clock prescaler", kFieldInt, {5, 0, 8}, {0, 255}, "%d", "%d", "FRT clock prescaler"),
    EndOfTable(),
};

// The layout differs from the TQ4D one: the priority is a three-bit choice in word 6, and the
// clock source is a single bit in word 4, apart from the divider in word 5.
constexpr PropDesc kFieldsTq8d406[] = {
    Group("Control reg."),
    Choice(kModeTq8d406, "MODE", kFieldChoice, {0, 1, 1}, {0, 2}, kModes, "FRT mode selection"),
    Choice(kRunTypeTq8d406, "Run type", kFieldChoiceIrq, {0, 8, 1}, {0, 2}, kRunModes, "FRT run type"),
    Choice(kPrioTq8d406, "Intr. Priority", kFieldChoice, {6, 0, 3}, {0, 8}, kLevels, "I2C Interrupt Priority"),
    Group("Clock selection"),
    Choice(kClockSource, "Input clock", kFieldChoice, {4, 1, 1}, {0, 2}, kInputClocks, "Select FRT input clock"),
    Number(kClockDivider, "Clock division", kFieldInt, {5, 0, 8}, {0, 256}, "%d", "%d", "Input clock divider"),
    kMatchGroup,
    kMatchCountRow,
    kCountRow,
    EndOfTable(),
};

// The rows that begin with + form one statement: source HSI and prescaler 4 give
// HAL_FRT_SetClock(FRT_ID_0, FRT_MCCR_CSEL_HSI, 4); for timer 0. The comma belongs to the second
// row, so the two have to be edited together. HAL_FRT_Start comes last, after the clock and the
// match value are set.
constexpr CodeLine kBodyTq4d[] = {
    Write("/* FRT configuration */"),
    Write("struct frt_cfg cfg;"),
    Write(""),
    Write("/* Initialize the FRT with the configuration */"),
    ChoiceLine(kModeTq4d, "cfg.mode = %s;"),
    ChoiceLine(kRunModeTq4d, "cfg.run_type = %s;"),                       // 5
    IntLine(kPrioTq4d, "cfg.irq_prio = %d;"),
    Write("HAL_FRT_Init(FRT_ID_$i, &cfg, FRT$i_IRQ_Callback, NULL); "),
    Write(""),
    Write("/* Set the FRT clock */"),
    ChoiceLine(kClockSource, "+\tHAL_FRT_SetClock(FRT_ID_$i, %s"),       // 10
    IntLine(kClockDivider, "+, %d);"),
    Write(""),
    Write("/* Set the FRT match counter to a desired value */"),
    IntLine(kMatchCount, "HAL_FRT_SetMatchCounter(FRT_ID_$i, %d);"),
    Write(""),                                                            // 15
    Write("/* Enable the FRT */"),
    Write("HAL_FRT_Start(FRT_ID_$i);"),
    Write(""),
    EndOfCode(),
};
// The name has to equal the one passed to HAL_FRT_Init in kBodyTq4d. The $i in it keeps the
// callbacks of several timers apart.
constexpr const char* kCallbackTq4d =
    "static void FRT$i_IRQ_Callback(uint32_t event, void* context)\n{\n\tif (event == FRT_EVENT_MATCH)\n\t{\n"
    "\t\t/* In match mode, match interrupt occurs */\n\t\t//TO DO: Add your code here.\n\n\t}\n"
    "\telse if (event == FRT_EVENT_OVERFLOW)\n\t{\n\t\t/* In free run mode, overflow interrupt occurs */\n"
    "\t\t//TO DO: Add your code here.\n\n\t}\n}\n";

// The prototype comes first because HAL_FRT_Init names the handler, whose definition is in the
// separate kHandlerTq8d406 table.
constexpr CodeLine kBodyTq8d406[] = {
    Write("void app_frt_irq_handler(uint32_t event, void *context);\n"),
    Write("/* FRT configuration */"),
    Write("struct frt_cfg cfg;\n"),
    Write("/* Initialize the FRT with the configuration */"),
    ChoiceLine(kModeTq8d406, "cfg.mode = %s;"),
    ChoiceLine(kRunTypeTq8d406, "cfg.run_type = %s;"),                    // 5
    IntLine(kPrioTq8d406, "cfg.irq_prio = %d;"),
    Write("HAL_FRT_Init(FRT_ID_$i, &cfg, app_frt_irq_handler, NULL);"),
    Write(""),
    Write("/* Set the FRT clock */"),
    ChoiceLine(kClockSource, "+\tHAL_FRT_SetClock(FRT_ID_$i, %s, "),     // 10
    IntLine(kClockDivider, "+%d);"),
    Write(""),
    Write("/* Set the FRT match counter to a desired value */"),
    IntLine(kMatchCount, "HAL_FRT_SetMatchCounter(FRT_ID_$i, %d);"),
    Write(""),                                                            // 15
    Write("/* Enable the FRT */"),
    Write("HAL_FRT_Start(FRT_ID_$i);"),
    EndOfCode(),
};
// Name and parameters have to match the prototype in kBodyTq8d406, or the generated call would
// refer to a function that is not defined.
constexpr CodeLine kHandlerTq8d406[] = {
    Write("-void app_frt_irq_handler(uint32_t event, void *context)\n{"),
    Write("if (event == FRT_EVENT_MATCH)"),
    Write("{"),
    Write("\t/* In match mode, match interrupt occurs */"),
    Write("}"),
    Write("else if (event == FRT_EVENT_OVERFLOW)"),
    Write("{"),
    Write("\t/* In free run mode, overflow interrupt occurs */"),
    Write("}"),
    Write("-}\n"),
    EndOfCode(),
};

// An FRT has no pins: an enabled entry is left without blame.
bool CheckFrt(FamilyFrame& family, const BlockSpec& blockSpec)
{
    for (int n = 0; n < blockSpec.count; ++n) {
        const int entry = family.EnabledEntry(FamilyFrame::InstanceName(blockSpec, n));
        // A negative entry means that this timer is not enabled, so there is nothing to mark. The
        // check itself cannot fail, as it returns true on every path.
        if (entry >= 0)
            family.SetBlame(entry, -1);
    }
    return true;
}

void GenerateTq4d(FamilyFrame& family, const RegImage& block, int n)
{
    // The callback goes in beside the field and body tables, and TemplateAlways asks for it
    // whatever the run mode is, since the HAL_FRT_Init line names it in polling mode too.
    shared_td::WriteInitWithCallback(family, block, n, {kFieldsTq4d, kBodyTq4d, nullptr, kCallbackTq4d},
                                     {"Init_FRT%d", InitTail::TemplateAlways});
}

}  // namespace

// CDev_TQ8D406's generation writes Init_FRT itself from the body and handler tables.
constinit const Kind kFrtTq4d{.fields = kFieldsTq4d, .check = CheckFrt, .generate = GenerateTq4d, .body = kBodyTq4d,
                              .callback = kCallbackTq4d};
// constinit makes the compiler reject any initialiser that would have to run at start-up, so the
// table pointers are in place before dynamic initialisation begins.
constinit const Kind kFrtTq8d406{.fields = kFieldsTq8d406, .check = CheckFrt, .body = kBodyTq8d406,
                                 .handler = kHandlerTq8d406};
