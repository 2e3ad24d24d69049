// ADC of TQ6N50x, TQ6N60x and TQ6N65x: one descriptor table, one template and the handler,
// written whatever the interrupt enables hold. The check is the ADC check of the TQ6B50x
// variant on the blocks' clock (PCLK).
//
// The four interrupt lines take the enable each of them names (the EOS line EOSIEN, ...);
// paired in table order the EOS line would take STBIEN.
#include "kinds/adc_tq6n/AdcTq6n.h"

#include "frame/KindSteps.h"
#include "frame/TableRows.h"
#include "kinds/adc_tq6b50/AdcPage.h"

using namespace rows;

namespace {

enum AdcField {
    kTrig = 2, kEtrgp = 3, kMdsel = 4,
    kOvsmpen = 5, kOvsmpr = 6, kOvsht = 7,
    kStbien = 8, kOvrunien = 9, kEocien = 10, kEosien = 11,
    kPredr = 12, kSamck = 13,
};

constexpr TextCode kIrqEnable[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};

// SAMCK holds 2 to 31 in its five bits: a value outside stores the minimum.
constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kTrig, "TRIG", kFieldChoice, {0, 10, 3}, {0, 6},
           {{"ADST", "ADC_CR_TRIG_ADST"}, {"TIMER40 A-Match", "ADC_CR_TRIG_TIMER40"},
            {"TIMER41 A-Match", "ADC_CR_TRIG_TIMER41"}, {"TIMER42 A-Match", "ADC_CR_TRIG_TIMER42"},
            {"TIMER43 A-Match", "ADC_CR_TRIG_TIMER43"}, {"External Trigger", "ADC_CR_TRIG_ADTRG"}},
           "ADC Trigger Signal Selection"),
    Choice(kEtrgp, "ETRGP", kFieldChoice, {0, 8, 2}, {0, 4},
           {{"Disable External Trigger", "ADC_CR_ETRGP_Disable"}, {"Trigger on falling edge", "ADC_CR_ETRGP_FallingEdge"},
            {"Trigger on rising edge", "ADC_CR_ETRGP_RisingEdge"}, {"Trigger on both edge", "ADC_CR_ETRGP_BothEdge"}},
           "ADC External Trigger Input Polarity Selection"),
    Choice(kMdsel, "MDSEL", kFieldChoice, {0, 3, 2}, {0, 3},
           {{"Single", "ADC_CR_MDSEL_Single"}, {"Sequential", "ADC_CR_MDSEL_Sequential"},
            {"Continuous", "ADC_CR_MDSEL_Continuous"}},
           "ADC Conversion Mode Selection"),
    Group("Oversampling Control reg."),
    Choice(kOvsmpen, "OVSMPEN", kFieldChoice, {1, 15, 1}, {0, 2},
           {{"Disable", "ADC_OVSCR_OVSMPEN_Disable"}, {"Enable", "ADC_OVSCR_OVSMPEN_Enable"}}, "Oversampling Enable"),
    Choice(kOvsmpr, "OVSMPR", kFieldChoice, {1, 5, 3}, {0, 8},
           {{"x2", "ADC_2_OV_SAMPLING"}, {"x4", "ADC_4_OV_SAMPLING"}, {"x8", "ADC_8_OV_SAMPLING"},
            {"x16", "ADC_16_OV_SAMPLING"}, {"x32", "ADC_32_OV_SAMPLING"}, {"x64", "ADC_64_OV_SAMPLING"},
            {"128", "ADC_128_OV_SAMPLING"}, {"256", "ADC_256_OV_SAMPLING"}},
           "Oversampling Ratio Selection"),
    Choice(kOvsht, "OVSHT", kFieldChoice, {1, 0, 4}, {0, 9},
           {{"No shift", "ADC_OVSCR_OVSHT_NoShift"}, {">>1", "ADC_OVSCR_OVSHT_ShiftRight1Bit"},
            {">>2", "ADC_OVSCR_OVSHT_ShiftRight2Bit"}, {">>3", "ADC_OVSCR_OVSHT_ShiftRight3Bit"},
            {">>4", "ADC_OVSCR_OVSHT_ShiftRight4Bit"}, {">>5", "ADC_OVSCR_OVSHT_ShiftRight5Bit"},
            {">>6", "ADC_OVSCR_OVSHT_ShiftRight6Bit"}, {">>7", "ADC_OVSCR_OVSHT_ShiftRight7Bit"},
            {">>8", "ADC_OVSCR_OVSHT_ShiftRight8Bit"}},
           "Oversampling Data Shift"),
    Group("Interrupt Enable reg."),
    Choice(kStbien, "STBIEN", kFieldChoiceIrq, {2, 11, 1}, {0, 2}, kIrqEnable, "ADC Stabilization Interrupt Enable"),
    Choice(kOvrunien, "OVRUNIEN", kFieldChoiceIrq, {2, 10, 1}, {0, 2}, kIrqEnable,
           "ADC Data Overrun Interrupt Enable"),
    Choice(kEocien, "EOCIEN", kFieldChoiceIrq, {2, 9, 1}, {0, 2}, kIrqEnable, "ADC End of Conversion Interrupt Enable"),
    Choice(kEosien, "EOSIEN", kFieldChoiceIrq, {2, 8, 1}, {0, 2}, kIrqEnable, "ADC End of Sequence Interrupt Enable"),
    Group("Prescaler Data reg."),
    Number(kPredr, "PREDR", kFieldInt, {4, 0, 4}, {0, 15}, "%d", "%d", "A/D converter prescaler data register"),
    Number(kSamck, "SAMCK", kFieldInt, {5, 0, 5}, {2, 30}, "%d", "%d", "A/D converter sampling time register"),
    EndOfTable(),
};

// The oversampling lines make one line of the function (no line end), which ends it when no
// interrupt is enabled.
constexpr CodeLine kBody[] = {
    Write("ADC_CFG_Type ADC_Config;"),
    Write(""),
    ChoiceLine(kTrig, "ADC_Config.TrgSel = %s;"),
    ChoiceLine(kEtrgp, "ADC_Config.ExtTrgPolSel = %s;"),
    ChoiceLine(kMdsel, "ADC_Config.ConvModSel = %s;"),
    IntLine(kPredr, "ADC_Config.InClkDiv = %d;"),
    IntLine(kSamck, "ADC_Config.SamplingClk = %d - 2;"),
    Write("HAL_ADC_Init( ADC, &ADC_Config );"),
    Write(""),
    ChoiceLine(kOvsmpr, "+\tHAL_ADC_OvSamplingConfig( ADC, %s,"),
    ChoiceLine(kOvsht, "+%s );"),
    IrqWrite(""),
    IrqChoiceLine(kEosien, "HAL_ADC_ConfigInterrupt( ADC, ADC_INTCFG_EOS, %s );"),
    IrqChoiceLine(kEocien, "HAL_ADC_ConfigInterrupt( ADC, ADC_INTCFG_EOC, %s );"),
    IrqChoiceLine(kOvrunien, "HAL_ADC_ConfigInterrupt( ADC, ADC_INTCFG_OVRUN, %s );"),
    IrqChoiceLine(kStbien, "HAL_ADC_ConfigInterrupt( ADC, ADC_INTCFG_STB, %s );"),
    IrqWrite(""),
    IrqWrite(""),
    IrqWrite("NVIC_SetPriority(ADC_IRQn, 3);"),
    IrqWrite("NVIC_EnableIRQ(ADC_IRQn); "),
    IrqWrite("HAL_INT_EInt_MaskDisable(MSK_ADC);"),
    EndOfCode(),
};

// The handler up to its comment line; TQ6N50x leaves the line after it empty, TQ6N60x and
// TQ6N65x put two tabs on it.
#define ADC_HANDLER_HEAD                                  \
    "void ADC_Handler( void )\n"                          \
    "{\n"                                                 \
    "\tuint16_t    status;\n"                             \
    "\n"                                                  \
    "\tstatus = HAL_ADC_GetStatus(ADC);\n"                \
    "\tif (status)\n"                                     \
    "\t{\n"                                               \
    "\t\tHAL_ADC_ClearStatus(ADC, ADC_INT_STATUS_ALL);\n" \
    "\t\t//TO DO: Add your code from here.\n"
constexpr const char* kHandlerTq6n50 = ADC_HANDLER_HEAD "\n\t}\n}\n";
constexpr const char* kHandlerTq6n = ADC_HANDLER_HEAD "\t\t\n\t}\n}\n";
#undef ADC_HANDLER_HEAD

// SAMCK starts at its minimum, which its code line already writes for a zero field, so that
// the page shows what is generated.
void Reset(RegImage& block, int) { CDev_Parent::SetFieldValue(block, kFields, kSamck, 2); }

template <const Kind& K>
void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, K, {"Init_ADC", InitTail::TemplateAlways});
}

constexpr Kind AdcKind(void (*generate)(FamilyFrame&, const RegImage&, int), const char* handler)
{
    return Kind{.fields = kFields, .reset = Reset, .check = adc_tq6b50::CheckAdcClock, .generate = generate,
                .body = kBody, .callback = handler};
}

}  // namespace

const Kind kAdcTq6n50 = AdcKind(Generate<kAdcTq6n50>, kHandlerTq6n50);
const Kind kAdcTq6n = AdcKind(Generate<kAdcTq6n>, kHandlerTq6n);
