// The DAC of TQ6B75x: its tables and Init_DAC with an empty DAC_IRQHandler when its interrupt is
// enabled.
//
// "IntSel" counts as the interrupt enable and its line is written whatever it holds: without
// an interrupt record the line was never written, so DA_config.IntSel reached the driver
// unset, and enabling the interrupt gave no handler.
#include "kinds/dac_tq6b75/DacTq6b75.h"

#include "frame/KindSteps.h"
#include "kinds/shared_tq6b75/CodeRows.h"

using namespace tq6b75;
using namespace rows;

namespace {

// Two constant tables describe this DAC: kFields ties each item to its bits in the block and to
// its page texts, and kBody lists the lines of Init_DAC in the order they are printed. The ids
// below are the only link between them, so a body line finds its value by id and not by position.
// Generate hands the block and the Kind, which holds both tables, to WriteInit. An id has to stay
// unique within kFields, but its number reaches neither the page nor the generated code.
enum DacField {
    kDacEn = 1, kBufSel = 2, kRefSel = 3, kIntSel = 4, kDataChangeSel = 5, kReloadSel = 6, kOutputChannel = 7,
    kPgaSel = 11, kOffsetSel = 21, kOffsetDirSel = 22, kOffsetVal = 23,
};

// The first braces give word, lowest bit and width: ReloadSel's {0, 1, 2} is bits 1-2 of word 0. A
// text's place in its list is the stored code, so "+6dB" is code 6 in word 1. The texts carry
// nullptr as their code string because kBody brings its own strings for each choice.
constexpr PropDesc kFields[] = {
    Group("DAC Control reg."),
    Choice(kDacEn, "DACEN", kFieldChoice, {0, 0, 1}, {0, 2}, kOnOffTexts, "DAC Enable Bit"),
    Choice(kBufSel, "BufSel", kFieldChoice, {0, 10, 1}, {0, 2}, kOnOffTexts, "DAC Buffer Selection"),
    Choice(kRefSel, "RefSel", kFieldChoice, {0, 8, 1}, {0, 2}, {{"AVDD", nullptr}, {"DAVREF", nullptr}},
           "DAC Reference Selection"),
    Choice(kIntSel, "IntSel", kFieldChoiceIrq, {0, 7, 1}, {0, 2}, kOnOffTexts, "DAC Interrupt Enable"),
    Choice(kDataChangeSel, "DataChangeSel", kFieldChoice, {0, 5, 1}, {0, 2}, kOnOffTexts,
           "Automatically DAC Data Increment/Decrement"),
    Choice(kReloadSel, "ReloadSel", kFieldChoice, {0, 1, 2}, {0, 3},
           {{"Always", nullptr}, {"TIMER10 Match", nullptr}, {"TIMER11 Match", nullptr}},
           "DAC Reload Selection. These bits select a reload signal to load data from D/AC data register to buffer."),
    Choice(kOutputChannel, "Output Channel.", kFieldChoice, {0, 11, 2}, {0, 3},
           {{"DAC_OUT1", nullptr}, {"DAC_OUT2", nullptr}, {"DAC_OUT3", nullptr}}, "DAC Output channel"),
    Group("Programmable Gain"),
    Choice(kPgaSel, "PGASel", kFieldChoice, {1, 0, 4}, {0, 16},
           {{"-30dB", nullptr}, {"-24dB", nullptr}, {"-18dB", nullptr}, {"-12dB", nullptr}, {"-6dB", nullptr},
            {"0dB", nullptr}, {"+6dB", nullptr}, {"+12dB", nullptr}, {"+18dB", nullptr}, {"+24dB", nullptr},
            {"+30dB", nullptr}},
           "Programmable gain control register"),
    Group("Output Offset"),
    Choice(kOffsetSel, "OffsetSel", kFieldChoice, {2, 7, 1}, {0, 2}, kOnOffTexts, "D/AC Offset Control Enable Bit"),
    Choice(kOffsetDirSel, "OffsetDIRSel", kFieldChoice, {2, 6, 1}, {0, 2}, {{"Sub(-)", nullptr}, {"Add(+)", nullptr}},
           "D/AC Offset Direction Selection Bit"),
    Number(kOffsetVal, "OffsetVal", kFieldInt, {2, 0, 4}, {0, 16}, "%d", "%d", "D/AC Offset Value"),
    EndOfTable(),
};

// DA_config is declared without an initialiser, so a member whose line is dropped would reach
// HAL_DAC_Init with an indeterminate value. The own strings stand in the order of the stored
// codes: ReloadSel 2 prints DAC_RLDS_TIMER11. The output channel is no member but the last
// argument of HAL_DAC_Init, and is one more than its code, so code 0 prints 1. HAL_DAC_Start comes
// last because it needs the initialised converter.
constexpr CodeLine kBody[] = {
    Write("DAC_CFG_Type DA_config;"),
    Write(""),
    Write("/* DAC Settings */"),
    WithOwnStrings(ChoiceLine(kBufSel, "DA_config.BufSel = %s;\t\t\t\t\t//DAC Buffer Enable"), {"DISABLE", "ENABLE"}),
    WithOwnStrings(ChoiceLine(kRefSel, "DA_config.RefSel = %s;\t\t\t//DAC Reference Voltage Selection"),
        {"DAC_REFAVDD", "DAC_REFAVREF"}),
    WithOwnStrings(ChoiceLine(kIntSel, "DA_config.IntSel = %s;\t\t\t\t\t//DAC Interrupt Enable"), {"DISABLE", "ENABLE"}),
    WithOwnStrings(ChoiceLine(kDataChangeSel, "DA_config.DataChangeSel = %s;\t\t\t//Automatic DAC data increment"),
        {"DISABLE", "ENABLE"}),
    WithOwnStrings(ChoiceLine(kReloadSel, "DA_config.ReloadSel = %s;\t\t//DAC buffer reload event source"),
        {"DAC_RLDS_ALWAYS", "DAC_RLDS_TIMER10", "DAC_RLDS_TIMER11"}),
    Write(""),
    WithOwnStrings(ChoiceLine(kPgaSel, "DA_config.PGASel = %s;\t\t\t\t//Output Gain Selection"),
        {"DAC_PGAn30dB", "DAC_PGAn24dB", "DAC_PGAn18dB", "DAC_PGAn12dB", "DAC_PGAn6dB", "DAC_PGAn0dB", "DAC_PGAp6dB",
         "DAC_PGAp12dB", "DAC_PGAp18dB", "DAC_PGAp24dB", "DAC_PGAp30dB"}),
    Write(""),
    WithOwnStrings(ChoiceLine(kOffsetSel, "DA_config.OffsetSel = %s;\t\t\t\t//Offset control enable"), {"DISABLE", "ENABLE"}),
    WithOwnStrings(ChoiceLine(kOffsetDirSel, "DA_config.OffsetDIRSel = %s;\t\t//Offset direction selection"),
        {"DAC_OFFSETDIS", "DAC_OFFSETEN", "DAC_OFFSETDIRn", "DAC_OFFSETDIRp"}),
    IntLine(kOffsetVal, "DA_config.OffsetVal = %d;\t\t\t\t\t//Offset value"),
    Write(""),
    WithOwnStrings(ChoiceLine(kOutputChannel,
                   "if(HAL_DAC_Init(DAC, &DA_config, %s) != HAL_OK)\n\t{\n\t\t/* Initialization Error */\n\t\t"
                   "Error_Handler();\n\t}"),
        {"1 /*DAC_OUT1*/", "2 /*DAC_OUT2*/", "3 /*DAC_OUT3*/"}),
    Write(""),
    WithOwnStrings(ChoiceLine(kDacEn, "HAL_DAC_Start(DAC, %s);\t\t\t\t\t//DAC Start"), {"DISABLE", "ENABLE"}),
    EndOfCode(),
};

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    // kDacTq6b75 can be used here, ahead of its definition, because the header declares it.
    // StubWhenIrq ties the empty handler to the interrupt choice, which is the item kFields marks
    // with kFieldChoiceIrq.
    WriteInit(family, block, instance, kDacTq6b75, {"Init_DAC", InitTail::StubWhenIrq, "DAC_IRQHandler(void)"});
}

}  // namespace

// A const object at namespace scope is local to its file by default; the extern declaration in the
// included header is what lets other files link to this one.
const Kind kDacTq6b75{
    .fields = kFields,
    .generate = Generate,
    .body = kBody,
};
