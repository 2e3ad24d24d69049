// The comparators of CDev_TQ4D35x: the page, the pin check and Init_CMP with its callback, tables
// row for row.
#include "kinds/cmp_td/CmpTd.h"

#include "frame/KindSteps.h"
#include "frame/TableRows.h"

namespace {

using namespace rows;

// Describes a comparator as two tables and passes them to the shared frame steps. kFields places
// each setting in the block and pairs each choice shown on the page with the constant written to
// the code, while kBody holds the lines of Init_CMP. The ids below join the two: a line of kBody
// names an id, and the row of kFields with that id supplies its value. An id changed in one table
// must therefore change in the other.
enum CmpField { kInputPos = 1, kInputNeg = 2, kIntType = 3, kHysteresis = 4, kFilterCount = 5, kFilterDiv = 6,
                kIrqPriority = 7 };

// "FLTSEL" takes 0 to 62 and "IRQ Priority" 0 to 14, in a field of four bits that keeps each
// whole.
constexpr PropDesc kFields[] = {
    Group("Config reg."),
    Choice(kInputPos, "CINPSEL", kFieldChoice, {0, 0, 2}, {0, 4},
           {{"CPnA0", "CMP_INPUT_SOURCE_CPnA0"}, {"SRC01", "CMP_INPUT_SOURCE_01"}, {"SRC10", "CMP_INPUT_SOURCE_10"},
            {"VREF", "CMP_INPUT_SOURCE_VREF"}},
           "Source (Input+)"),
    Choice(kInputNeg, "CINNSEL", kFieldChoice, {0, 5, 2}, {0, 4},
           {{"CPnB", "CMP_INPUT_REFERENCE_CPnB"}, {"DACO0", "CMP_INPUT_REFERENCE_DACO0"},
            {"DACO1", "CMP_INPUT_REFERENCE_DACO1"}, {"VREF", "CMP_INPUT_REFERENCE_VREF"}},
           "Reference (Input-)"),
    Choice(kIntType, "INTTYPE", kFieldChoice, {0, 8, 3}, {0, 5},
           {{"NONE", "CMP_IRQ_NONE"}, {"LEVEL", "CMP_IRQ_LEVEL"}, {"LOW_EDGE", "CMP_IRQ_LOW_EDGE"},
            {"HIGH_EDGE", "CMP_IRQ_HIGH_EDGE"}, {"BOTH_EDGE", "CMP_IRQ_BOTH_EDGE"}},
           "Interrupt Type"),
    Choice(kHysteresis, "HYSSEL", kFieldChoice, {0, 16, 2}, {0, 4},
           {{"40MV", "CMP_HYSTERESIS_40MV"}, {"80MV", "CMP_HYSTERESIS_80MV"}, {"120MV", "CMP_HYSTERESIS_120MV"},
            {"160MV", "CMP_HYSTERESIS_160MV"}},
           "Hysteresis"),
    Number(kFilterCount, "FLTSEL", kFieldInt, {0, 24, 6}, {0, 63}, "%d", "%d", "Digital Filter Count"),
    Choice(kFilterDiv, "FLTDIV", kFieldChoice, {0, 30, 2}, {0, 4},
           {{"1", "CMP_DIV_1"}, {"2", "CMP_DIV_2"}, {"4", "CMP_DIV_4"}, {"8", "CMP_DIV_8"}},
           "Digital Filter Clock Divider(PCLK)"),
    Number(kIrqPriority, "IRQ Priority", kFieldInt, {3, 0, 4}, {0, 15}, "%d", "%d", "CMP Interrupt Priority"),
    EndOfTable(),
};

// The order is that of the generated C: cfg is declared, its members are filled, HAL_CMP_Init
// takes its address, and the start comes last. The member names are plain text here, so a mismatch
// with struct cmp_cfg shows up when the generated code is built, not when this table is.
constexpr CodeLine kBody[] = {
    Write("struct cmp_cfg cfg;"),
    Write(""),
    Write("/* CMP configuration */"),
    ChoiceLine(kInputPos, "cfg.input_pos = %s;"),
    ChoiceLine(kInputNeg, "cfg.input_neg = %s;"),
    ChoiceLine(kIntType, "cfg.irq_type = %s;"),                                     // 5
    ChoiceLine(kHysteresis, "cfg.hystresis = %s;"),
    IntLine(kFilterCount, "cfg.filter_count = %d;"),
    ChoiceLine(kFilterDiv, "cfg.filter_div = %s;"),
    IntLine(kIrqPriority, "cfg.irq_prio = %d;"),
    Write(""),                                                                       // 10
    Write("HAL_CMP_Init(CMP_ID_$i, &cfg, CMP$i_IRQ_Callback, NULL);"),
    Write("HAL_CMP_Start(CMP_ID_$i);"),
    Write(""),
    EndOfCode(),
};

// Written after every Init_CMP, whatever "INTTYPE" holds.
constexpr const char* kCallback =
    "static void CMP$i_IRQ_Callback(uint32_t event, void *context)\n{\n\tuint8_t status;\n\n"
    "\tHAL_CMP_GetStatus(CMP_ID_$i, &status);\n\n"
    "\tif (status & CMP_STATUS_UP)\n\t{\n\t\t//TO DO: Add your code from here.\n\t}\n"
    "\telse\n\t{\n\t\t//TO DO: Add your code from here.\n\t}\n}\n";

// Each pin function missing or on two pins blames the port of the first pin offering it.
bool CheckCmp(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, FamilyFrame::PinRule{}, nullptr);
}

void GenerateCmp(FamilyFrame& family, const RegImage& block, int instance)
{
    // The callback is written unconditionally because the HAL_CMP_Init line in kBody names it even
    // for CMP_IRQ_NONE; tied to the interrupt choice, it could leave that name undefined in the
    // generated C.
    WriteInit(family, block, instance, {kFields, kBody, nullptr, kCallback}, {"Init_CMP%d", InitTail::TemplateAlways});
}

}  // namespace

// constinit makes the compiler reject a record that would need code at start-up, so it can be used
// during the static initialization of other files. The tables named here are also passed in
// GenerateCmp; replacing one means changing both places.
constinit const Kind kCmpTd{.fields = kFields, .check = CheckCmp, .generate = GenerateCmp, .body = kBody,
                            .callback = kCallback};
