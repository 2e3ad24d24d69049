// The analog front ends of CDev_TQ8D406: the page, Init_AFE and its interrupt handler, tables row
// for row. An AFE works as a comparator ("OPAEN" "Disable") or as an amplifier.
// In amplifier mode the body initialises the AFE whatever "INTTYPE" holds: with an interrupt type
// chosen it passes the handler that is written after the function, rather than leaving the AFE
// uninitialised with a handler nothing calls.
// The family's CheckAfe looks for an entry "AFE", which the list never holds (its entries are
// "AFE0" to "AFE3"), so the record has no check.
#include "kinds/afe_td/AfeTd.h"

#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"

namespace {

using namespace rows;

enum AfeField { kCmpen = 1, kUgainen = 2, kOpaen = 4, kComposel = 5, kFilter = 11, kIntType = 21, kIntPol = 22,
                kIntrPriority = 23 };

constexpr TextCode kOnOff[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};

constexpr PropDesc kFields[] = {
    Group("AFE Control reg."),
    Choice(kCmpen, "CMPEN", kFieldChoice, {0, 0, 1}, {0, 2}, kOnOff, "Enable Comparator"),
    Choice(kUgainen, "UGAINEN", kFieldChoice, {0, 1, 1}, {0, 2}, kOnOff, "Enable Unit Gain"),
    Choice(kOpaen, "OPAEN", kFieldChoice, {0, 3, 1}, {0, 2}, kOnOff, "Enable OPAMP"),
    Choice(kComposel, "COMPOSEL", kFieldChoice, {0, 15, 1}, {0, 2},
           {{"General output", "DISABLE"}, {"Inverted output", "ENABLE"}}, "Comparator output polarity"),
    Group("Comparaotr Debounce reg."),
    Number(kFilter, "C0FLTSEL", kFieldInt, {4, 0, 4}, {0, 15}, "%d", "%d",
           "Comparator 0 filter counter bits selection"),
    Group("Interrupt control reg."),
    Choice(kIntType, "INTTYPE", kFieldChoiceIrq, {5, 0, 2}, {0, 4},
           {{"Disable", "AFE_COMP_IRQ_NONE"}, {"Level", "AFE_COMP_IRQ_LEVEL"}, {"Single edge", "AFE_COMP_IRQ_EDGE"},
            {"Both edge", "AFE_COMP_IRQ_BOTH_EDGE"}},
           "Interrupt type selection"),
    Choice(kIntPol, "INTPOL", kFieldChoice, {5, 3, 1}, {0, 2},
           {{"Low/Falling", "AFE_COMP_STATUS_LOW"}, {"High/Rising", "AFE_COMP_STATUS_HIGH"}},
           "Interrupt polarity selection"),
    Choice(kIntrPriority, "Intr. Priority", kFieldChoice, {7, 0, 3}, {0, 8},
           {{"Level-0", "0"}, {"Level-1", "1"}, {"Level-2", "2"}, {"Level-3", "3"}, {"Level-4", "4"}, {"Level-5", "5"},
            {"Level-6", "6"}, {"Level-7", "7"}},
           "AFE Interrupt Priority"),
    EndOfTable(),
};

constexpr CodeLine kBody[] = {
    Write("void app_afe$i_irq_handler(uint32_t event, void *context);\n"),
    Open(kOpaen, 0, 0),
    Write("/* AFE Comparator Polling mode */"),
    WriteIf(kIntType, 0, 0, "HAL_AFE_Init(AFE_ID_$i, NULL, NULL);"),
    WriteIf(kIntType, 1, 3, "HAL_AFE_Init(AFE_ID_$i, app_afe$i_irq_handler, NULL);"),
    IntLine(kFilter, "HAL_AFE_COMP_DebounceFilter(AFE_ID_$i, %d);"),                 // 5
    ChoiceLine(kIntrPriority, "+\tHAL_AFE_COMP_Interrupt(AFE_ID_$i, DRIVER_PRIORITY_%s, "),
    ChoiceLine(kIntPol, "+%s, "),
    ChoiceLine(kIntType, "+%s); "),
    Write("HAL_AFE_COMP_Start(AFE_ID_$i);"),
    Write("HAL_AFE_COMP_ClearStatusAll(AFE_ID_$i);"),                                // 10
    Open(kOpaen, 1, 1),
    Write("/* AFE OPAMP mode */"),
    WriteIf(kIntType, 0, 0, "HAL_AFE_Init(AFE_ID_$i, NULL, NULL);"),
    WriteIf(kIntType, 1, 3, "HAL_AFE_Init(AFE_ID_$i, app_afe$i_irq_handler, NULL);"),
    WriteIf(kUgainen, 0, 0, "HAL_AFE_OPAMP_Start(AFE_ID_$i);"),                      // 15
    WriteIf(kUgainen, 1, 1, "HAL_AFE_OPAMP_UGAIN_Start(AFE_ID_$i);"),
    Close(),
    EndOfCode(),
};

constexpr CodeLine kHandler[] = {
    Write("-void app_afe$i_irq_handler(uint32_t event, void *context)\n{"),
    Write("if (event & AFE_EVENT_CMP0INTF)"),
    Write("{"),
    Write("\t/* AFE sequence conversion event*/"),
    Write("}"),
    Write("-}"),
    EndOfCode(),
};

// The handler follows the function when an interrupt type is chosen; the body declares it
// itself, so Peri.h gets no prototype.
void GenerateAfe(FamilyFrame& family, const RegImage& block, int instance)
{
    family.BeginInitFunction("Init_AFE%d", instance);
    const bool interrupt = family.EmitCodeTable(block, instance, kFields, kBody, false);
    family.EndInitFunction("");
    if (interrupt)
        family.EmitCodeTable(block, instance, kFields, kHandler, false);
}

}  // namespace

constinit const Kind kAfeTd{.fields = kFields, .generate = GenerateAfe, .body = kBody, .handler = kHandler};
