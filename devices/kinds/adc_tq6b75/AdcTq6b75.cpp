// The ADC of TQ6B75x: its tables, "ADC Clock(Hz)" from MCLK and CLKDIV, the MCLK check and
// Init_ADC with ADC_IRQHandler after it.
//
// The trigger and channel words are written digit by digit after "0x", one digit a sequence:
// - "ASTART" writes the digit "F" (its value 15): "15" put two digits in one place and shifted
//   every later trigger;
// - a sequence channel is 0 to 15, the channels one digit can name; the field keeps its five
//   bits, so a file with a higher channel still reads (held to 15).
#include "kinds/adc_tq6b75/AdcTq6b75.h"

#include <array>

#include "frame/KindSteps.h"
#include "kinds/adc_td/AdcRows.h"
#include "kinds/shared_tq6b75/CodeRows.h"
#include "kinds/shared_tq6b75/PageRefresh.h"

using namespace tq6b75;
using namespace rows;

namespace {

enum AdcField {
    kAdmod = 1, kStsel = 2, kTrgsel = 3, kSeqcnt = 4, kArst = 5, kDmaen = 6, kIrqPriority = 10,
    kClkinvt = 11, kAdcpd = 13, kClockHz = 17,
    kSeqCh1 = 20,   // "Channel Select reg.#1": ids 21 to 28
    kSeqCh2 = 50,   // "Channel Select reg.#2": ids 51 to 58, the same fields
    kSeqTrg = 30,   // ids 31 to 38
    kEocie = 41, kEosie = 42, kTrgie = 43, kDmaie = 44,
    kIrq = 101,
};

constexpr std::uint32_t kChannels = 16;

constexpr TextCode kTriggerSources[] = {
    {"TIMER10/TIMER30", "0"}, {"TIMER11", "1"}, {"TIMER12", "2"}, {"TIMER13", "3"},
    {"TIMER14", "4"},         {"TIMER15", "5"}, {"TIMER16", "6"}, {"ASTART", "F"},
};

// Sequence channel t (1 to 8) of a "Channel Select" group whose ids follow `base`.
template <int Base>
constexpr auto ChannelRows()
{
    return PerChannel<8>([](int t) { return std::array{adc_td::SeqChannel(Base + 1, t - 1, kChannels)}; });
}

constexpr auto kTriggerRows = PerChannel<8>([](int t) {
    return std::array{adc_td::SeqTrigger(kSeqTrg + 1, kFieldChoice, t - 1, 16, kTriggerSources)};
});

constexpr PropDesc kModeRows[] = {
    Group("Mode reg."),
    Choice(kAdmod, "ADMOD", kFieldChoice, {0, 4, 2}, {0, 3},
           {{"Single/Sequential mode", "ADC_SINGLE_MODE"}, {"Burst mode", "ADC_BURST_MODE"},
            {"Multiple mode", "ADC_MULTI_MODE"}},
           "Select ADC Mode"),
    Number(kStsel, "STSEL", kFieldInt, {0, 12, 5}, {0, 31}, "%d", "%d", "Sampling time"),
    Choice(kTrgsel, "TRGSEL", kFieldChoice, {0, 0, 2}, {0, 3},
           {{"SoftTrigger", "ADC_TRIGGER_DISABLE"}, {"TIMER1n", "ADC_TRIGGER_TIMER"}}, "Trigger Selection"),
    Choice(kSeqcnt, "SEQCNT", kFieldChoice, {0, 8, 3}, {0, 8},
           {{"Single", "1"}, {"2-seq.", "2"}, {"3-seq.", "3"}, {"4-seq.", "4"}, {"5-seq.", "5"}, {"6-seq.", "6"},
            {"7-seq.", "7"}, {"8-seq.", "8"}},
           "Number of conversions in a sequence"),
    Choice(kArst, "ARST", kFieldChoice, {0, 6, 1}, {0, 2}, kOnOffCodes, "Auto-Restart Enable"),
    Choice(kDmaen, "DMAEN", kFieldChoice, {0, 17, 1}, {0, 2}, kOnOffCodes, "DMA Transfer Enable"),
    Number(kIrqPriority, "IRQ Priority", kFieldInt, {19, 0, 3}, {0, 8}, "%d", "%d", "ADC Interrupt Priority"),
    Group("Clock Control reg."),
    Choice(kClkinvt, "CLKINVT", kFieldChoice, {2, 5, 1}, {0, 2}, {{"Normal", "0"}, {"Inversion", "1"}},
           "Divide clock inversion (optional)"),
    Choice(kAdcpd, "ADCPD", kFieldChoice, {2, 7, 1}, {0, 2}, {{"Normal mode", "0"}, {"Power-down mode", "1"}},
           "ADC power-down(stop) mode"),
    Number(kAdcClkdiv, "CLKDIV", kFieldInt, {2, 8, 7}, {0, 127}, "%d", "%d",
           "ADC clock division ratio (This value is valid when EXTCLK = 0)"),
    Number(kClockHz, "ADC Clock(Hz)", kFieldDoubleGrey, {kAdcClockValue, 0, 0}, {0, 0}, "%.3lf", "%lf",
           "ADC Operating clock(Hz)"),
};
constexpr PropDesc kChannelGroup1[] = {Group("Channel Select reg.#1")};
constexpr PropDesc kChannelGroup2[] = {Group("Channel Select reg.#2")};
constexpr PropDesc kTriggerGroup[] = {Group("Trigger Select reg.")};
constexpr PropDesc kInterruptRows[] = {
    Group("Interrupt enable reg."),
    Choice(kEocie, "EOCIE", kFieldChoiceIrq, {8, 0, 1}, {0, 2}, kOnOffCodes, "End-of-Single conversion INT."),
    Choice(kEosie, "EOSIE", kFieldChoiceIrq, {8, 2, 1}, {0, 2}, kOnOffCodes, "End-of-Sequence conversion INT."),
    Choice(kTrgie, "TRGIE", kFieldChoiceIrq, {8, 3, 1}, {0, 2}, kOnOffCodes, "Trigger INT."),
    Choice(kDmaie, "DMAIE", kFieldChoiceIrq, {8, 4, 1}, {0, 2}, kOnOffCodes, "DMA done INT."),
    // Read only by the interrupt lines of the template: any of the enables.
    Row(kIrq, "IRQ", kFieldHidden, {8, 0, 5}, {0, 32}, ""),
};

constexpr auto kFields = Join(kModeRows, kChannelGroup1, ChannelRows<kSeqCh1>(), kChannelGroup2,
                              ChannelRows<kSeqCh2>(), kTriggerGroup, kTriggerRows, kInterruptRows);

constexpr CodeLine kSetup[] = {
    Write("ADC_CFG_Type ADC_Config;"),
    Write(""),
    ChoiceLine(kAdmod, "ADC_Config.Mode = %s;"),
    ChoiceLine(kDmaen, "ADC_Config.DmaOpt = %s;"),
    ChoiceLine(kArst, "ADC_Config.RestartEn = %s;"),
    ChoiceLine(kTrgsel, "ADC_Config.TrgSel = %s;"),
    IntLine(kStsel, "ADC_Config.SamplingTime = %d;"),
    IntLine(kSeqcnt, "ADC_Config.SeqCnt = %d;"),
    Write(""),
    IntLine(kAdcClkdiv, "ADC_Config.InClkDiv = %d;"),
    Write(""),
    Write("HAL_ADC_Init(ADC, &ADC_Config);"),
    Write(""),
};

// One word of eight digits after "0x", one a sequence (ids `base` + 1 to 8), the first
// sequence first, then the kind-20 row that follows it.
template <bool Choices>
constexpr std::array<CodeLine, 9> DigitWord(int base, const char* head)
{
    constexpr int kind = Choices ? kCodeString : kCodeInt;
    const char* digit = Choices ? "+%s" : "+%x";
    const char* last = Choices ? "+%s );\n" : "+%x );\n";
    std::array<CodeLine, 9> rows{};
    for (int t = 1; t <= 8; ++t)
        rows[t - 1] = Line(kind, 0, 0, base + t, t == 1 ? head : t == 8 ? last : digit);
    rows[8] = Close();
    return rows;
}

constexpr CodeLine kBlank[] = {Write("")};

constexpr CodeLine kInterrupts[] = {
    Write(""),
    Write("HAL_ADC_ClearStatus(ADC, 0x0f); // before adc interrupt enable, you must clear adc status!!"),
    // Each condition row opens on its own enable; the first and last on any of them.
    Open(kIrq, 1, 31, "+\tHAL_ADC_ConfigureInterrupt(ADC, 0"),
    Open(kEocie, 1, 1, "+ | ADC_INTEN_SINGLE"),
    Open(kEosie, 1, 1, "+ | ADC_INTEN_SEQ"),
    Open(kTrgie, 1, 1, "+ | ADC_INTEN_TRIGGER"),
    Open(kDmaie, 1, 1, "+ | ADC_INTEN_DMA"),
    Open(kIrq, 1, 31, "+, ENABLE);\n"),
    Write(""),
    Close(),
    IrqWrite("// Enable Interrupt for ADC channel "),
    IrqIntLine(kIrqPriority, "NVIC_SetPriority(ADC_IRQn, %d);"),
    IrqWrite("NVIC_EnableIRQ(ADC_IRQn); "),
    Write(""),
    IrqWrite("//HAL_ADC_Start(ADC);"),
    IrqWrite(""),
};

constexpr auto kBody = Join(kSetup, DigitWord<true>(kSeqTrg, "+\tHAL_ADC_TriggerlSel(ADC, 0x%s"), kBlank,
                            DigitWord<false>(kSeqCh1, "+\tHAL_ADC_ChannelSel_1(ADC, 0x%x"),
                            DigitWord<false>(kSeqCh2, "+\tHAL_ADC_ChannelSel_2(ADC, 0x%x"), kInterrupts);

constexpr const char* kHandler =
    "void ADC_IRQHandler(void)\n"
    "{\n"
    "\tuint32_t status; // check interrupt flag\n"
    "\t\n"
    "\tstatus = HAL_ADC_GetStatus(ADC);\n"
    "\tHAL_ADC_ClearStatus(ADC, status);\n"
    "\t\n"
    "\t// Check ADC IRQ Flags\t\n"
    "\tif (status & ADC_STAT_SINGLE)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t//ADC_IRQ_SingleConversion_Callback();\n"
    "\t}\n"
    "\tif (status & ADC_STAT_SEQ)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t//ADC_IRQ_SequentialConversion_Callback();\n"
    "\t}\n"
    "\tif (status & ADC_STAT_TRIGGER)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t}\n"
    "\tif (status & ADC_STAT_DMA)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t}\n"
    "}\n";

// Both channel groups show the fields; each refreshes its own items.
bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& block, int)
{
    return RefreshInOwnGroups(grid, block, kFields.data());
}

// CLKDIV 0 passes MCLK undivided and 1 stops the clock; any other value divides by itself.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double mclk = family.BlockClockHz(blockSpec);
    for (RegImage& adc : family.Blocks(blockSpec.id)) {
        const std::uint32_t d = CDev_Parent::GetFieldValue(adc, blockSpec.kind->fields, kAdcClkdiv);
        adc.value[kAdcClockValue] = d == 0 ? mclk : d == 1 ? 0.0 : mclk / d;
    }
}

// The message names PCLK, the clock the family binds to its ADC is MCLK.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage&, int, int& blame) {
        return ClockRuns(family, blockSpec.clock, entry, "PCLK", entry, blame);
    });
}

// The handler follows the function whether or not an interrupt is enabled.
void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, kAdcTq6b75, {"Init_ADC", InitTail::TemplateAlways});
}

}  // namespace

const Kind kAdcTq6b75{
    .fields = kFields.data(),
    .refresh = Refresh,
    .check = Check,
    .derive = Derive,
    .generate = Generate,
    .body = kBody.data(),
    .callback = kHandler,
};
