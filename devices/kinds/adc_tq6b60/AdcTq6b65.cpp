// ADC of TQ6B65x: the descriptor (41 records) and code-template (64 rows) tables of its
// sequencing converter, which the field engine runs for the page, edits, refresh and Init_ADC;
// the handler written after Init_ADC whatever the interrupts; the ADC clock and the zero-PCLK
// check. Its fields are numbered as the sequencing converter of the table-driven families.
#include <cstdint>

#include "frame/KindSteps.h"
#include "kinds/adc_tq6b50/AdcPage.h"
#include "kinds/adc_tq6b60/AdcTq6b60.h"
#include "kinds/adc_td/AdcFields.h"
#include "kinds/adc_td/AdcRows.h"

namespace {

using namespace rows;
using namespace adc_td;

// Describes the sequencing ADC as data and supplies the few steps that data cannot express.
// kFields ties each page item to its place in a block, Body lists the rows of Init_ADC that read
// those fields by id, and kAdcTq6b65 hands both to the frame. Derive must store the ADC clock in
// value 21 for the grey clock row to show it, while Check tests PCLK alone. Generate passes the
// kind itself to WriteInit, which writes the function and the handler.
constexpr int kAdcClock = 17;  // "ADC Clock(Hz)", value 21
constexpr int kAdcClockValue = 21;
constexpr int kIrq = 101;      // the interrupt enables of word 8 as one hidden field
constexpr int kHiddenField = 19;  // a kind the page does not show

constexpr TextCode kOnOff[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};

// The code strings follow the choices: the sequence count tells single from sequential.
constexpr TextCode kModes[] = {
    {"Single/Sequential mode", "ADC_MODE_SINGLE"},
    {"Burst mode", "ADC_MODE_BURST"},
    {"Multiple mode", "ADC_MODE_MULTI"},
};
// The field stores one less than the count: a stored 2 shows "3-seq." and writes ADC_SEQ_NUM_3.
constexpr TextCode kSeqCounts[] = {
    {"Single", "1"}, {"2-seq.", "2"}, {"3-seq.", "3"}, {"4-seq.", "4"},
    {"5-seq.", "5"}, {"6-seq.", "6"}, {"7-seq.", "7"}, {"8-seq.", "8"},
};
constexpr TextCode kDmaChannels[] = {
    {"DMACH0", "0"}, {"DMACH1", "1"}, {"DMACH2", "2"}, {"DMACH3", "3"}, {"DMACH4", "4"}, {"DMACH5", "5"},
    {"DMACH6", "6"}, {"DMACH7", "7"}, {"DMACH8", "8"}, {"DMACH9", "9"}, {"DMACH10", "10"}, {"DMACH11", "11"},
    {"DMACH12", "12"}, {"DMACH13", "13"}, {"DMACH14", "14"}, {"DMACH15", "15"},
};
// Eight choices of sixteen values; "ASTART" is the eighth.
constexpr TextCode kTriggers[] = {
    {"TIMER10/TIMER30", "0"}, {"TIMER11", "1"}, {"TIMER12", "2"}, {"TIMER13", "3"},
    {"TIMER14", "4"},         {"TIMER15", "5"}, {"TIMER16", "6"}, {"ASTART", "15"},
};

// The first braces of a row give word, lowest bit and width: STSEL at {0, 12, 5} is bits 12 to 16
// of word 0, right below DMAEN at bit 17. For the clock row they name double value 21 instead. The
// ids must match those used in Body and Derive. The hidden IRQ row overlaps the four enables, so
// EOCIE and DMAIE together read as 1 + 16 = 17. The Kind receives no table length, so EndOfTable
// has to stay last.
constexpr PropDesc kFields[] = {
    Group("Mode reg."),
    Choice(kAdmod, "ADMOD", kFieldChoice, {0, 4, 2}, {0, 3}, kModes, "Select ADC Mode"),
    Number(kStsel, "STSEL", kFieldInt, {0, 12, 5}, {0, 31}, "%d", "%d", "Sampling time"),
    Choice(kTrgsel, "TRGSEL", kFieldChoice, {0, 0, 2}, {0, 3},
           {{"SoftTrigger", "ADC_TRIGGER_SEL_OLNY_SOFT"}, {"TIMER1n", "ADC_TRIGGER_SEL_TIMER1n"},
            {"TIMER30", "ADC_TRIGGER_SEL_TIMER3n"}},
           "Trigger Selection"),
    Choice(kSeqcnt, "SEQCNT", kFieldChoice, {0, 8, 3}, {0, 8}, kSeqCounts, "Number of conversions in a sequence"),
    Choice(kArst, "ARST", kFieldChoice, {0, 6, 1}, {0, 2}, kOnOff, "Auto-Restart Enable"),
    Choice(kDmaen, "DMAEN", kFieldChoice, {0, 17, 1}, {0, 2}, kOnOff, "DMA Transfer Enable"),
    Choice(kTrginfo, "TRGINFO", kFieldChoice, {0, 21, 1}, {0, 2}, kOnOff, "Trigger information in ADDR"),
    Choice(kChinfo, "CHINFO", kFieldChoice, {0, 20, 1}, {0, 2}, kOnOff, "Channel information in ADDR"),
    Choice(kDmach, "DMACH", kFieldChoice, {18, 0, 4}, {0, 16}, kDmaChannels, "Channel of DMA Transfer"),
    Number(kIrqPriority, "IRQ Priority", kFieldInt, {19, 0, 3}, {0, 8}, "%d", "%d", "ADC Interrupt Priority"),
    Group("Clock Control reg."),
    Choice(kClkinvt, "CLKINVT", kFieldChoice, {2, 5, 1}, {0, 2}, {{"Normal", "0"}, {"Inversion", "1"}},
           "Divide clock inversion (optional)"),
    Choice(kExtclk, "EXTCLK", kFieldChoice, {2, 6, 1}, {0, 2},
           {{"Internal clock(CLKDIV)", "DISABLE"}, {"External Clock(MCCR)", "ENABLE"}},
           "ADC external clock configuration"),
    Choice(kAdcpd, "ADCPD", kFieldChoice, {2, 7, 1}, {0, 2}, {{"Normal mode", "0"}, {"Power-down mode", "1"}},
           "ADC power-down(stop) mode"),
    Number(kClkdiv, "CLKDIV", kFieldInt, {2, 8, 7}, {0, 127}, "%d", "%d",
           "ADC clock division ratio (This value is valid when EXTCLK = 0)"),
    Number(kAdcClock, "ADC Clock(Hz)", kFieldDoubleGrey, {kAdcClockValue, 0, 0}, {0, 0}, "%.3lf", "%lf",
           "ADC Operating clock(Hz)"),
    Group("Channel Select reg."),
    SeqChannel(kSeq0ch, 0, 31), SeqChannel(kSeq0ch, 1, 31), SeqChannel(kSeq0ch, 2, 31), SeqChannel(kSeq0ch, 3, 31),
    SeqChannel(kSeq0ch, 4, 31), SeqChannel(kSeq0ch, 5, 31), SeqChannel(kSeq0ch, 6, 31), SeqChannel(kSeq0ch, 7, 31),
    Group("Trigger Select reg."),
    SeqTrigger(kSeqtrg0, kFieldChoice, 0, 16, kTriggers), SeqTrigger(kSeqtrg0, kFieldChoice, 1, 16, kTriggers),
    SeqTrigger(kSeqtrg0, kFieldChoice, 2, 16, kTriggers), SeqTrigger(kSeqtrg0, kFieldChoice, 3, 16, kTriggers),
    SeqTrigger(kSeqtrg0, kFieldChoice, 4, 16, kTriggers), SeqTrigger(kSeqtrg0, kFieldChoice, 5, 16, kTriggers),
    SeqTrigger(kSeqtrg0, kFieldChoice, 6, 16, kTriggers), SeqTrigger(kSeqtrg0, kFieldChoice, 7, 16, kTriggers),
    Group("Interrupt enable reg."),
    Choice(kEocie, "EOCIE", kFieldChoiceIrq, {8, 0, 1}, {0, 2}, kOnOff, "End-of-Single conversion INT."),
    Choice(kEosie, "EOSIE", kFieldChoiceIrq, {8, 2, 1}, {0, 2}, kOnOff, "End-of-Sequence conversion INT."),
    Choice(kTrgie, "TRGIE", kFieldChoiceIrq, {8, 3, 1}, {0, 2}, kOnOff, "Trigger INT."),
    Choice(kDmaie, "DMAIE", kFieldChoiceIrq, {8, 4, 1}, {0, 2}, kOnOff, "DMA done INT."),
    Row(kIrq, "IRQ", kHiddenField, {8, 0, 5}, {0, 32}, ""),
    EndOfTable(),
};

// %s takes the code of the trigger choice, so TIMER12 gives ADC_TRIGGER_SOURCE_2 and ASTART gives
// ADC_TRIGGER_SOURCE_15.
constexpr auto kTriggerLines =
    Sequence("HAL_ADC_ConfigureOneTrigger(ADC, ADC_SEQUENCE_0, ADC_TRIGGER_SOURCE_%s); ", "ADC_SEQUENCE_0");
// %d takes the stored channel number itself, which needs no code table.
constexpr auto kChannelLines = Sequence("HAL_ADC_ConfigureOneSequence(ADC, ADC_SEQUENCE_0, ADC_CHANNEL_%d);",
                                        "ADC_SEQUENCE_0");

// Rows come in the order of the generated text: the configuration is filled before HAL_ADC_Init
// reads it, and the interrupt enables, triggers and channels follow the init call.
constexpr CodeRows Body()
{
    CodeRows t;
    // The interrupt pieces join into a single line, so the first carries the tab and the last the
    // line end. Starting from a literal 0 lets each enabled kind add its own " | " in front: with
    // EOCIE and DMAIE on, the line reads HAL_ADC_ConfigureInterrupt(ADC, 0 | ADC_INTERRUPT_SINGLE
    // | ADC_INTERRUPT_DMA, ENABLE);
    t << Write("ADC_CFG_Type ADC_Config;") << Write("")
      << ChoiceLine(kTrginfo, "ADC_Config.TriggerInfo = %s;") << ChoiceLine(kChinfo, "ADC_Config.ChannelInfo = %s;")
      << ChoiceLine(kDmaen, "ADC_Config.Dma = %s;") << ChoiceLine(kArst, "ADC_Config.Restart = %s;")   // 5
      << ChoiceLine(kAdmod, "ADC_Config.Mode = %s;") << ChoiceLine(kTrgsel, "ADC_Config.TriggerSelection = %s;")
      << IntLine(kStsel, "ADC_Config.SamplingTime = %d;")
      << ChoiceLine(kSeqcnt, "ADC_Config.SequenceCounter = ADC_SEQ_NUM_%s;") << Write("")               // 10
      << ChoiceLine(kExtclk, "ADC_Config.ExternalClock = %s;")
      << IntLine(kClkdiv, "ADC_Config.InternalClockDivider = %d;") << Write("")
      << Write("HAL_ADC_Init(ADC, &ADC_Config);") << Write("")                                            // 15
      // The interrupt line: the enabled kinds after a literal 0, only with some enable set.
      << Open(kIrq, 1, 31, "+\tHAL_ADC_ConfigureInterrupt(ADC, 0")
      << Open(kEocie, 1, 1, "+ | ADC_INTERRUPT_SINGLE") << Open(kEosie, 1, 1, "+ | ADC_INTERRUPT_SEQUENCE")
      << Open(kTrgie, 1, 1, "+ | ADC_INTERRUPT_TRIGGER") << Open(kDmaie, 1, 1, "+ | ADC_INTERRUPT_DMA")   // 20
      << Open(kIrq, 1, 31, "+, ENABLE);\n") << Write("") << Close();
    // 24: the trigger, then 41: the channel of each conversion of the sequence.
    AddSequence(t, kTriggerLines, {kCodeString, kSeqtrg0, kSeqcnt, {}, true});
    // Row 40: the eight triggers take two rows each, 24 to 39, which is why the channels start at
    // 41.
    t << Write("");
    AddSequence(t, kChannelLines, {kCodeInt, kSeq0ch, kSeqcnt, {}, true});
    // The priority is set before NVIC_EnableIRQ, so the interrupt cannot fire at another priority
    // first. HAL_ADC_Start is written as a comment, which leaves starting the converter to the
    // user of the generated code.
    t << IrqWrite("") << IrqWrite("// Enable Interrupt for ADC channel ")                         // 57
      << IrqIntLine(kIrqPriority, "NVIC_SetPriority(ADC_IRQn, %d);")
      << IrqWrite("NVIC_EnableIRQ(ADC_IRQn); ") << Write("") << IrqWrite("//HAL_ADC_Start(ADC);")  // 62
      << IrqWrite("");
    return t;
}
// Built at compile time and kept for the whole run, because the kind points to these rows.
constexpr CodeRows kBody = Body();

// The status is copied before it is cleared and the tests read the copy, so clearing first loses
// none of the flags read. The tests are separate ifs, since one call can find several flags set.
constexpr const char* kHandler =
    "void ADC_IRQHandler(void)\n"
    "{\n"
    "\tuint32_t status; // check interrupt flag\n"
    "\t\n"
    "\tstatus = HAL_ADC_GetStatus(ADC);\n"
    "\tHAL_ADC_ClearStatus(ADC, (ADC_STATUS_Type)status);\n"
    "\t\n"
    "\t// Check ADC IRQ Flags\n"
    "\tif (status & ADC_STATUS_SINGLE_INT)\n"
    "\t{\n"
    "\t\t//ADC_IRQ_SingleConversion_Callback();\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t}\n"
    "\tif (status & ADC_STATUS_SEQUENCE_INT)\n"
    "\t{\n"
    "\t\t//ADC_IRQ_SequentialConversion_Callback();\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t}\n"
    "\tif (status & ADC_STATUS_TRIGGER_INT)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t}\n"
    "\tif (status & ADC_STATUS_DMA_DONE)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t}\n"
    "}\n";

// The ADC clock: the clock the family binds (its ADC selector) with EXTCLK; otherwise PCLK for a
// CLKDIV of 0, none for 1 and PCLK / CLKDIV above.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double external = family.BlockClockHz(blockSpec);
    const double pclk = family.ClockHz({Clock::Pclk});
    for (RegImage& adc : family.Blocks(blockSpec.id)) {
        const std::uint32_t d = CDev_Parent::GetFieldValue(adc, kFields, kClkdiv);
        // EXTCLK wins over CLKDIV, so a CLKDIV of 1 does not bring the shown clock to 0 then.
        // Without it, a PCLK of 48 MHz gives 48 MHz for 0, 0 Hz for 1 and 12 MHz for 4.
        if (CDev_Parent::GetFieldValue(adc, kFields, kExtclk) != 0)
            adc.value[kAdcClockValue] = external;
        else
            adc.value[kAdcClockValue] = d == 0 ? pclk : d == 1 ? 0.0 : DividedClock(pclk, d);
    }
}

// The test of TQ6B60x's ADC on PCLK, whatever clock the blocks are bound to.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // Passing PCLK explicitly picks the overload that takes a clock of its own; the test is the
    // same for blocks with EXTCLK on.
    return adc_tq6b50::CheckAdcClock(family, blockSpec, {Clock::Pclk});
}

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, kAdcTq6b65, {"Init_ADC", InitTail::TemplateAlways});
}

}  // namespace

// No build, change or refresh is given, so the page and its edits run from the field table.
const Kind kAdcTq6b65{
    .fields = kFields,
    .check = Check,
    .derive = Derive,
    .generate = Generate,
    .body = kBody.row,
    .callback = kHandler,
};
