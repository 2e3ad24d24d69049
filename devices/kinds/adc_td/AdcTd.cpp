// ADC records of the table-driven families and their tables, row for row. The TQ4D20x tables are
// the TQ4D25x ones with their differences; CDev_TQ8D406 takes several TQ4D25x rows as they are.
// The TQ4D25x "DMACH" field is four bits wide, so that all sixteen channels it offers can be
// stored (three bits would turn "DMACH8" into channel 0); word 20 holds nothing else.
#include "kinds/adc_td/AdcTd.h"

#include <array>

#include "CDev_Parent.h"
#include "kinds/adc_td/AdcRows.h"
#include "kinds/adc_td/AdcFields.h"
#include "kinds/adc_td/AdcSteps.h"

using namespace adc_td;

namespace {

using namespace rows;

// A choice the page does not show, read by the code rows through its own code strings.
constexpr int kFieldHiddenChoice = 10;

// ---- Choice lists ------------------------------------------------------------------------------

constexpr TextCode kOnOff01[] = {{"Disable", "0"}, {"Enable", "1"}};
// The code strings here are words, where kOnOff01 gives digits. A code row that prints one of
// these fields puts the string into its template unchanged, so the two lists cannot be swapped
// without changing the generated text.
constexpr TextCode kOnOff[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
constexpr TextCode kSeqCounts[] = {
    {"Single", "0"}, {"2-seq.", "1"}, {"3-seq.", "2"}, {"4-seq.", "3"},
    {"5-seq.", "4"}, {"6-seq.", "5"}, {"7-seq.", "6"}, {"8-seq.", "7"},
};
// Trigger list A (TQ4D35x).
constexpr TextCode kTriggersA[] = {
    {"MPnATR1/TIMER0/PFCP0ATR1", "0"}, {"MPnATR2/TIMER1/PFCP0ATR2", "1"}, {"MPnATR3/TIMER2/PFCP0ATR3", "2"},
    {"MPnATR4/TIMER3/PFCP0ATR4", "3"}, {"MPnATR5/TIMER4/PFCP0ATR5", "4"}, {"MPnATR6/TIMER5/PFCP0ATR6", "5"},
    {"MPnBOTTOM/TIMER6/PFCP0BOTTOM_A", "6"}, {"MPnPERIOD/TIMER7/PFCP0PERIOD_A", "7"},
    {"TIMER8/PFCP0BOTTOM_B", "8"}, {"TIMER9/PFCP0PERIOD_B", "9"}, {"ASTART", "15"},
};
// Trigger list B (TQ4D25x, TQ4D20x, CDev_TQ8D406).
constexpr TextCode kTriggersB[] = {
    {"MPnATR1/TIMER0", "0"}, {"MPnATR2/TIMER1", "1"}, {"MPnATR3/TIMER2", "2"}, {"MPnATR4/TIMER3", "3"},
    {"MPnATR5/TIMER4", "4"}, {"MPnATR6/TIMER5", "5"}, {"PERIODU/TIMER6", "6"}, {"BOTTOMU/TIMER7", "7"},
    {"PERIODV", "8"}, {"BOTTOMV", "9"}, {"PERIODW", "A"}, {"BOTTOMW", "B"}, {"ASTART", "C"},
};
// The MPWM names of trigger list B, for the hidden rows of the TQ4D25x page.
constexpr TextCode kMpwmTriggers[] = {
    {"MPnATR1", "ADC_TRIGGER_MPWM_ID_ATR1"}, {"MPnATR2", "ADC_TRIGGER_MPWM_ID_ATR2"},
    {"MPnATR3", "ADC_TRIGGER_MPWM_ID_ATR3"}, {"MPnATR4", "ADC_TRIGGER_MPWM_ID_ATR4"},
    {"MPnATR5", "ADC_TRIGGER_MPWM_ID_ATR5"}, {"MPnATR6", "ADC_TRIGGER_MPWM_ID_ATR6"},
    {"PERIODU", "ADC_TRIGGER_MPWM_ID_PERIOD_U"}, {"BOTTOMU", "ADC_TRIGGER_MPWM_ID_BOTTON_U"},
    {"PERIODV", "ADC_TRIGGER_MPWM_ID_PERIOD_V"}, {"BOTTOMV", "ADC_TRIGGER_MPWM_ID_BOTTON_V"},
    {"PERIODW", "ADC_TRIGGER_MPWM_ID_PERIOD_W"}, {"BOTTOMW", "ADC_TRIGGER_MPWM_ID_BOTTON_W"},
    {"ASTART", "Error"},
};
// The position of a choice is its raw value, and the Open rows of BodyTq4d35 test these positions:
// 1 for the timer, 2 and 3 for the MPWM units, 4 for PFCP. Reordering the list would pair a
// trigger with another trigger's lines. TRGSEL and ITRGSEL both use it.
constexpr TextCode kTriggerSelTq4d35[] = {
    {"SoftTrigger", "ADC_TRIGGER_DISABLE"}, {"Timer", "ADC_TRIGGER_TIMER"}, {"MPWM0", "ADC_TRIGGER_MPWM0"},
    {"MPWM1", "ADC_TRIGGER_MPWM1"}, {"PFCP", "ADC_TRIGGER_PFCP"},
};
// Positions 2 and 3 must stay the MPWM units: the code tables open their blocks on these raw
// values, and the trigger check in AdcSteps.cpp compares TRGSEL with the same two numbers.
constexpr TextCode kTriggerSelTq4d25[] = {
    {"SoftTrigger", "ADC_TRIGGER_DISABLE"}, {"Timer", "ADC_TRIGGER_TIMER"}, {"MPWM0", "ADC_TRIGGER_MPWM0"},
    {"MPWM1", "ADC_TRIGGER_MPWM1"},
};
// Eight entries fill the three-bit DMACH field of the TQ4D35x page; a ninth would need a wider
// field.
constexpr TextCode kDmaChannels8[] = {
    {"DMACH0", "0"}, {"DMACH1", "1"}, {"DMACH2", "2"}, {"DMACH3", "3"},
    {"DMACH4", "4"}, {"DMACH5", "5"}, {"DMACH6", "6"}, {"DMACH7", "7"},
};
// The code string is only the channel number; the template supplies the "DMA_ID_" in front of it.
constexpr TextCode kDmaChannels16[] = {
    {"DMACH0", "0"}, {"DMACH1", "1"}, {"DMACH2", "2"}, {"DMACH3", "3"}, {"DMACH4", "4"}, {"DMACH5", "5"},
    {"DMACH6", "6"}, {"DMACH7", "7"}, {"DMACH8", "8"}, {"DMACH9", "9"}, {"DMACH10", "10"}, {"DMACH11", "11"},
    {"DMACH12", "12"}, {"DMACH13", "13"}, {"DMACH14", "14"}, {"DMACH15", "15"},
};
// "Disable" takes index 0, so the stored value is the channel plus one: "DMACH0" is 1 and "DMACH7"
// is 8. The code table therefore opens its DMA block for 1 to 8 and prints the code string, not
// the raw value; the "#" of index 0 falls outside that block.
constexpr TextCode kDmaModes[] = {
    {"Disable", "#"}, {"DMACH0", "0"}, {"DMACH1", "1"}, {"DMACH2", "2"}, {"DMACH3", "3"},
    {"DMACH4", "4"}, {"DMACH5", "5"}, {"DMACH6", "6"}, {"DMACH7", "7"},
};
// Only the digit is stored here, since the template already holds "DRIVER_PRIORITY_".
constexpr TextCode kLevels[] = {
    {"Level-0", "0"}, {"Level-1", "1"}, {"Level-2", "2"}, {"Level-3", "3"},
    {"Level-4", "4"}, {"Level-5", "5"}, {"Level-6", "6"}, {"Level-7", "7"},
};

// ---- Runs of eight rows: one per conversion of a sequence ------------------------------------

constexpr const char* kStChNames[8] = {"ST0CH", "ST1CH", "ST2CH", "ST3CH", "ST4CH", "ST5CH", "ST6CH", "ST7CH"};
// Indexed by conversion, in step with kStChNames; SamplingTime picks the name and the help with
// the same k.
constexpr const char* kSamplingHelp[8] = {
    "1st conversion sequence channel sampling time", "2nd conversion sequence channel sampling time",
    "3rd conversion sequence channel sampling time", "4th conversion sequence channel sampling time",
    "5th conversion sequence channel sampling time", "6th conversion sequence channel sampling time",
    "7th conversion sequence channel sampling time", "8th conversion sequence channel sampling time",
};

// STkCH: four bits at 0, 8, 16 and 24 of words 22 and 23.
constexpr PropDesc SamplingTime(int k)
{
    // For k = 5 this gives id 36, word 23 and shift 8. The fourth field of a word starts at bit 24
    // here, while the channel rows of SeqChannel put theirs at bit 25, so the two layouts are not
    // interchangeable.
    return Number(tq4d35::kSt0ch + k, kStChNames[k], kFieldInt, {22 + k / 4, 8 * (k % 4), 4}, {0, 16}, "%d", "%d",
                  kSamplingHelp[k]);
}

// ---- Field tables ------------------------------------------------------------------------------

constexpr PropDesc kAdmodRow = Choice(kAdmod, "ADMOD", kFieldChoice, {0, 4, 2}, {0, 4},
                                      {{"Single mode", "ADC_MODE_SINGLE"}, {"Sequential mode", "ADC_MODE_SEQUNCE"},
                                       {"Burst mode", "ADC_MODE_BURST"}, {"Multiple mode", "ADC_MODE_MULTI"}},
                                      "Select ADC Mode");

// This page has its own numbering, so its rows take their ids from the tq4d35 enum. kAdmodRow can
// still be shared because ADMOD is 1 in both numberings. As a plain array rather than a FieldRows
// buffer, the table has to carry its own end row. The trigger rows store the index into list A, so
// ASTART is stored as 10 although its code string is "15".
constexpr PropDesc kFieldsTq4d35[] = {
    Group("Mode reg."),
    kAdmodRow,
    Choice(tq4d35::kSeqcnt, "SEQCNT", kFieldChoice, {0, 8, 3}, {0, 8}, kSeqCounts,
           "Number of conversions in a sequence"),
    Choice(tq4d35::kArst, "ARST", kFieldChoice, {0, 6, 1}, {0, 2}, kOnOff01, "Auto-Restart Enable"),
    Choice(tq4d35::kExtadcrqen, "EXTADCRQEN", kFieldChoice, {0, 22, 1}, {0, 2},
           {{"Disable", "ADC_EXTREQ_DISABLE"}, {"Enable", "ADC_EXTREQ_ENABLE"}}, "Conversion start from external ADC"),
    Choice(tq4d35::kDmaen, "DMAEN", kFieldChoice, {0, 17, 1}, {0, 2}, kOnOff01, "DMA Transfer Enable"),
    Choice(tq4d35::kDmach, "DMACH", kFieldChoice, {20, 0, 3}, {0, 8}, kDmaChannels8, "Channel of DMA Transfer"),
    Number(tq4d35::kIrqPriority, "IRQ Priority", kFieldInt, {21, 0, 4}, {0, 16}, "%d", "%d", "ADC Interrupt Priority"),
    Group("Inject Mode reg."),
    Choice(tq4d35::kItrgsrc, "ITRGSRC", kFieldChoice, {24, 24, 4}, {0, 11}, kTriggersA, "Trigger source"),
    Number(tq4d35::kIcst, "ICST", kFieldInt, {24, 16, 5}, {0, 32}, "%d", "%d", "Channel sampling time"),
    Number(tq4d35::kIchsel, "ICHSEL", kFieldInt, {24, 8, 5}, {0, 32}, "%d", "%d", "Channel"),
    Choice(tq4d35::kItrgsel, "ITRGSEL", kFieldChoice, {24, 4, 3}, {0, 5}, kTriggerSelTq4d35, "Trigger Selection"),
    Choice(tq4d35::kIextadcrqen, "IEXTADCRQEN", kFieldChoice, {24, 1, 1}, {0, 2}, kOnOff01,
           "Conversion start from external ADC"),
    Group("Clock Control reg."),
    Number(tq4d35::kClkdiv, "CLKDIV", kFieldInt, {2, 8, 7}, {0, 128}, "%d", "%d", "ADC clock division ratio"),
    Group("Channel Select reg."),
    SeqChannel(tq4d35::kSeq0ch, 0, 32), SeqChannel(tq4d35::kSeq0ch, 1, 32),
    SeqChannel(tq4d35::kSeq0ch, 2, 32), SeqChannel(tq4d35::kSeq0ch, 3, 32),
    SeqChannel(tq4d35::kSeq0ch, 4, 32), SeqChannel(tq4d35::kSeq0ch, 5, 32),
    SeqChannel(tq4d35::kSeq0ch, 6, 32), SeqChannel(tq4d35::kSeq0ch, 7, 32),
    Group("Trigger Select reg."),
    Choice(tq4d35::kTrgsel, "TRGSEL", kFieldChoice, {0, 0, 3}, {0, 5}, kTriggerSelTq4d35, "Trigger Selection"),
    SeqTrigger(tq4d35::kSeqtrg0, kFieldChoice, 0, 11, kTriggersA),
    SeqTrigger(tq4d35::kSeqtrg0, kFieldChoice, 1, 11, kTriggersA),
    SeqTrigger(tq4d35::kSeqtrg0, kFieldChoice, 2, 11, kTriggersA),
    SeqTrigger(tq4d35::kSeqtrg0, kFieldChoice, 3, 11, kTriggersA),
    SeqTrigger(tq4d35::kSeqtrg0, kFieldChoice, 4, 11, kTriggersA),
    SeqTrigger(tq4d35::kSeqtrg0, kFieldChoice, 5, 11, kTriggersA),
    SeqTrigger(tq4d35::kSeqtrg0, kFieldChoice, 6, 11, kTriggersA),
    SeqTrigger(tq4d35::kSeqtrg0, kFieldChoice, 7, 11, kTriggersA),
    Group("Sampling time reg."),
    SamplingTime(0), SamplingTime(1), SamplingTime(2), SamplingTime(3),
    SamplingTime(4), SamplingTime(5), SamplingTime(6), SamplingTime(7),
    Group("Interrupt reg."),
    Choice(tq4d35::kEocie, "EOCIE", kFieldChoice, {8, 0, 1}, {0, 2}, kOnOff01, "Single conversion"),
    Choice(tq4d35::kIocie, "IOCIE", kFieldChoice, {8, 1, 1}, {0, 2}, kOnOff01, "Injection conversion"),
    Choice(tq4d35::kEosie, "EOSIE", kFieldChoice, {8, 2, 1}, {0, 2}, kOnOff01, "Sequence conversion"),
    Choice(tq4d35::kTrgie, "TRGIE", kFieldChoice, {8, 3, 1}, {0, 2}, kOnOff01, "Trigger conversion"),
    Choice(tq4d35::kDmaie, "DMAIE", kFieldChoice, {8, 4, 1}, {0, 2}, kOnOff01, "DMA done"),
    EndOfTable(),
};

// Rows CDev_TQ8D406 takes as they are in the TQ4D25x table.
constexpr PropDesc kStselRow =
    Number(kStsel, "STSEL", kFieldInt, {0, 12, 5}, {0, 31}, "%d", "%d", "Sampling time");
// Two bits hold the four choices; the TQ4D35x page needs three bits for the same field because
// PFCP is its fifth choice.
constexpr PropDesc kTrgselRow =
    Choice(kTrgsel, "TRGSEL", kFieldChoice, {0, 0, 2}, {0, 4}, kTriggerSelTq4d25, "Trigger Selection");
// This field also steers the generated code: the TQ4D25x and TQ4D20x bodies use its raw value to
// decide how many trigger and channel lines they write.
constexpr PropDesc kSeqcntRow =
    Choice(kSeqcnt, "SEQCNT", kFieldChoice, {0, 8, 3}, {0, 8}, kSeqCounts, "Number of conversions in a sequence");
// The body prints this field's code string, so cfg.restart_en receives 0 or 1.
constexpr PropDesc kArstRow = Choice(kArst, "ARST", kFieldChoice, {0, 6, 1}, {0, 2}, kOnOff01, "Auto-Restart Enable");
// The name "CLKDIV" is also a key: the TQ4D20x edits look it up to place their two clock rows
// behind it. Renaming it would leave those edits without a match, and since the computed size
// would shrink with them, the build would still pass.
constexpr PropDesc kClkdivRow = Number(kClkdiv, "CLKDIV", kFieldInt, {2, 8, 7}, {0, 127}, "%d", "%d",
                                       "ADC clock division ratio (This value is valid when EXTCLK = 0)");

// The channel and trigger groups, which CDev_TQ8D406 takes as they are in the TQ4D25x table.
constexpr PropDesc kChannelAndTriggerRows[] = {
    Group("Channel Select reg."),
    SeqChannel(kSeq0ch, 0, 31), SeqChannel(kSeq0ch, 1, 31), SeqChannel(kSeq0ch, 2, 31), SeqChannel(kSeq0ch, 3, 31),
    SeqChannel(kSeq0ch, 4, 31), SeqChannel(kSeq0ch, 5, 31), SeqChannel(kSeq0ch, 6, 31), SeqChannel(kSeq0ch, 7, 31),
    Group("Trigger Select reg."),
    SeqTrigger(kSeqtrg0, kFieldChoice, 0, 16, kTriggersB), SeqTrigger(kSeqtrg0, kFieldChoice, 1, 16, kTriggersB),
    SeqTrigger(kSeqtrg0, kFieldChoice, 2, 16, kTriggersB), SeqTrigger(kSeqtrg0, kFieldChoice, 3, 16, kTriggersB),
    SeqTrigger(kSeqtrg0, kFieldChoice, 4, 16, kTriggersB), SeqTrigger(kSeqtrg0, kFieldChoice, 5, 16, kTriggersB),
    SeqTrigger(kSeqtrg0, kFieldChoice, 6, 16, kTriggersB), SeqTrigger(kSeqtrg0, kFieldChoice, 7, 16, kTriggersB),
};

// No end row belongs here, because more pieces follow when the table is joined; one in the middle
// would cut the table short. DMA on/off and the DMA channel are separate fields in words 0 and 20,
// so switching DMA off keeps the channel chosen.
constexpr PropDesc kHeadTq4d25[] = {
    Group("Mode reg."),
    kAdmodRow,
    kStselRow,
    kTrgselRow,
    kSeqcntRow,
    kArstRow,
    Choice(kDmaen, "DMAEN", kFieldChoice, {0, 17, 1}, {0, 2}, kOnOff, "DMA Transfer Enable"),
    Choice(kTrginfo, "TRGINFO", kFieldChoice, {0, 21, 1}, {0, 2}, kOnOff, "Trigger information in ADDR"),
    Choice(kChinfo, "CHINFO", kFieldChoice, {0, 20, 1}, {0, 2}, kOnOff, "Channel information in ADDR"),
    Choice(kDmach, "DMACH", kFieldChoice, {20, 0, 4}, {0, 16}, kDmaChannels16, "Channel of DMA Transfer"),
    Number(kIrqPriority, "IRQ Priority", kFieldInt, {21, 0, 3}, {0, 8}, "%d", "%d", "ADC Interrupt Priority"),
    Group("Clock Control reg."),
    Choice(kClkinvt, "CLKINVT", kFieldChoice, {2, 5, 1}, {0, 2}, {{"Normal", "0"}, {"Inversion", "1"}},
           "Divide clock inversion (optional)"),
    Choice(kAdcpd, "ADCPD", kFieldChoice, {2, 7, 1}, {0, 2}, {{"Normal mode", "0"}, {"Power-down mode", "1"}},
           "ADC power-down(stop) mode"),
    kClkdivRow,
};
// Closing the trigger group: the same bits with the MPWM trigger names, read only by the code rows.
constexpr PropDesc kHiddenMpwmTriggerRows[] = {
    SeqTrigger(kSeqtrgMpwm0, kFieldHiddenChoice, 0, 16, kMpwmTriggers),
    SeqTrigger(kSeqtrgMpwm0, kFieldHiddenChoice, 1, 16, kMpwmTriggers),
    SeqTrigger(kSeqtrgMpwm0, kFieldHiddenChoice, 2, 16, kMpwmTriggers),
    SeqTrigger(kSeqtrgMpwm0, kFieldHiddenChoice, 3, 16, kMpwmTriggers),
    SeqTrigger(kSeqtrgMpwm0, kFieldHiddenChoice, 4, 16, kMpwmTriggers),
    SeqTrigger(kSeqtrgMpwm0, kFieldHiddenChoice, 5, 16, kMpwmTriggers),
    SeqTrigger(kSeqtrgMpwm0, kFieldHiddenChoice, 6, 16, kMpwmTriggers),
    SeqTrigger(kSeqtrgMpwm0, kFieldHiddenChoice, 7, 16, kMpwmTriggers),
};
// The visible and the hidden trigger rows read the same bits of word 3 under different ids, 31 to
// 38 and 131 to 138. With SEQTRG2 at index 6, id 33 yields "6" for a timer line and id 133 yields
// "ADC_TRIGGER_MPWM_ID_PERIOD_U" for an MPWM line. The pieces come to 41 rows, and the rest of the
// 64-row buffer serves as end rows.
constexpr FieldRows kFieldsTq4d25 = FieldRows{} << kHeadTq4d25 << kChannelAndTriggerRows << kHiddenMpwmTriggerRows;

// TQ4D20x: the ADC's own clock choice, its MCCR source and divider.
constexpr RowEdit<PropDesc> kTq4d20FieldEdits[] = {
    InsertAfter(ByName("CLKINVT"),
                Choice(kExtclk, "EXTCLK", kFieldChoice, {2, 6, 1}, {0, 2},
                       {{"Internal clock(CLKDIV)", "ADC_INTERNAL_CLK"}, {"External Clock(MCCR)", "ADC_EXTERNAL_CLK"}},
                       "ADC external clock configuration")),
    InsertAfter(ByName("CLKDIV"),
                Choice(kAdcclksel, "ADCCLKSEL", kFieldChoice, {18, 0, 4}, {0, 6},
                       {{"LSI", "ADC_MCCR_CSEL_LSI"}, {"LSE", "ADC_MCCR_CSEL_LSE"}, {"MCLK", "ADC_MCCR_CSEL_MCLK"},
                        {"HSI", "ADC_MCCR_CSEL_HSI"}, {"HSE", "ADC_MCCR_CSEL_HSE"}, {"PLL", "ADC_MCCR_CSEL_PLL"}},
                       "ADC Input Clock Selection")),
    InsertAfter(ByName("CLKDIV"), Number(kAdcclkdiv, "ADCCLKDIV", kFieldInt, {19, 8, 7}, {0, 127}, "%d", "%d",
                                         "ADC Input Clock division ratio")),
};
// The edits run over the whole 64-row buffer, end rows included, so the result has 64 + 3 = 67
// rows and still ends properly. Two edits share the key "CLKDIV"; they are put in the order
// listed, which places ADCCLKSEL ahead of ADCCLKDIV.
constexpr auto kFieldsTq4d20 =
    Edited<EditedSize(kFieldsTq4d25.row, kTq4d20FieldEdits)>(kFieldsTq4d25.row, kTq4d20FieldEdits);

// The EXTCLK code strings bring their own semicolon and trailing comment, which is why the body's
// "cfg.use_clk = %s" has none. The order of the "Ext. Clock(MCCR)" choices must match kSources in
// Tq8d406ExternalHz, which turns the raw value into a clock by position; a choice added on one
// side only would make the check test the wrong clock or none.
constexpr PropDesc kHeadTq8d406[] = {
    Group("Mode reg."),
    Choice(kAdmod, "ADMOD", kFieldChoice, {0, 4, 2}, {0, 3},
           {{"Single mode", "ADC_MODE_SINGLE"}, {"Sequential conv.", "ADC_MODE_SEQUNCE"},
            {"Burst conv.", "ADC_MODE_BURST"}},
           "Select ADC Mode"),
    kStselRow,
    kTrgselRow,
    kSeqcntRow,
    kArstRow,
    Choice(kDmaMode, "DMA Mode", kFieldChoice, {20, 0, 4}, {0, 9}, kDmaModes, "Enable/Select DMA Transfer Channel"),
    Group("Clock Control reg."),
    Choice(kExtclk, "EXTCLK", kFieldChoice, {2, 6, 1}, {0, 2},
           {{"Internal clock(CLKDIV)", "ADC_INTERNAL_CLK;\t\t//PCLK with CLKDIV)"},
            {"External Clock(MCCR)", "ADC_EXTERNAL_CLK;\t\t//MCCR Setting Clock"}},
           "ADC external clock configuration"),
    Choice(kExtClockMccr, "Ext. Clock(MCCR)", kFieldChoice, {18, 0, 3}, {0, 5},
           {{"LSI", "LSI"}, {"MCLK", "MCLK"}, {"HSI", "HSI"}, {"HSE", "HSE"}, {"PLL", "PLL"}},
           "Select MCCR clock for the ADC external clock"),
    kClkdivRow,
};
// The shifts go 0, 2, 3, 4: bit 1 of word 8 is left out, the bit the TQ4D35x page uses for its
// injection interrupt, and this page has no injection group. The priority has an id of its own,
// kIntrPriority, because its choices and its word differ from those of the "IRQ Priority" row.
constexpr PropDesc kInterruptRowsTq8d406[] = {
    Group("Interrupt enable reg."),
    Choice(kEocie, "EOCIE", kFieldChoiceIrq, {8, 0, 1}, {0, 2}, kOnOff, "End-of-Single conversion INT."),
    Choice(kEosie, "EOSIE", kFieldChoiceIrq, {8, 2, 1}, {0, 2}, kOnOff, "End-of-Sequence conversion INT."),
    Choice(kTrgie, "TRGIE", kFieldChoiceIrq, {8, 3, 1}, {0, 2}, kOnOff, "Trigger INT."),
    Choice(kDmaie, "DMAIE", kFieldChoiceIrq, {8, 4, 1}, {0, 2}, kOnOff, "DMA done INT."),
    Choice(kIntrPriority, "Intr. Priority", kFieldChoice, {19, 0, 3}, {0, 8}, kLevels, "ADC Interrupt Priority"),
};
// The pieces give 11 + 18 + 6 = 35 rows. There are no hidden trigger rows here: the MPWM lines of
// this device take their names from kMpwmIdsTq8d406 instead.
constexpr FieldRows kFieldsTq8d406 = FieldRows{} << kHeadTq8d406 << kChannelAndTriggerRows << kInterruptRowsTq8d406;

// ---- Code tables -------------------------------------------------------------------------------

// Own strings of the TQ4D35x trigger lines, by the index of trigger list A.
constexpr const char* kTimerList[] = {
    "ADC_TRIGGER_TIMER_ID_0", "ADC_TRIGGER_TIMER_ID_1", "ADC_TRIGGER_TIMER_ID_2", "ADC_TRIGGER_TIMER_ID_3",
    "ADC_TRIGGER_TIMER_ID_4", "ADC_TRIGGER_TIMER_ID_5", "ADC_TRIGGER_TIMER_ID_6", "ADC_TRIGGER_TIMER_ID_7",
    "ADC_TRIGGER_TIMER_ID_8", "ADC_TRIGGER_TIMER_ID_9", "ADC_TRIGGER_ASTART",
};
// The entries must keep the order of trigger list A, since the stored index selects the string.
// List A has bottom before period at 6 and 7, while list B has period before bottom, so strings
// cannot be copied across by position. The same list serves the MPWM0, MPWM1 and PFCP lines as
// well as the injection source.
constexpr const char* kPwmList[] = {
    "ADC_TRIGGER_PWM_ID_ATR1", "ADC_TRIGGER_PWM_ID_ATR2", "ADC_TRIGGER_PWM_ID_ATR3", "ADC_TRIGGER_PWM_ID_ATR4",
    "ADC_TRIGGER_PWM_ID_ATR5", "ADC_TRIGGER_PWM_ID_ATR6", "ADC_TRIGGER_PWM_ID_BOTTOM_A",
    "ADC_TRIGGER_PWM_ID_PERIOD_A", "ADC_TRIGGER_PWM_ID_BOTTOM_B", "ADC_TRIGGER_PWM_ID_PERIOD_B",
    "ADC_TRIGGER_PWM_ASTART",
};
// Own strings of the CDev_TQ8D406 MPWM trigger lines, by the index of trigger list B. ASTART
// is no MPWM event: its line carries "Error", as in the TQ4D25x hidden rows, and the check
// tells it.
constexpr const char* kMpwmIdsTq8d406[] = {
    "ATR1", "ATR2", "ATR3", "ATR4", "ATR5", "ATR6",
    "PERIOD_U ", "BOTTON_U", "PERIOD_V", "BOTTON_V", "PERIOD_W", "BOTTON_W", "Error",
};

constexpr auto kTimerSeqTq4d35 = Sequence("HAL_ADC_SelectTriggerTimer(ADC_ID_$i, ADC_TRIGGER_SEQUENCE_ID_0, %s);");
// The "%s" stands for a complete constant from kPwmList, so the template adds no prefix. Only the
// unit argument differs between this line, the MPWM1 one and the PFCP one.
constexpr auto kMpwm0SeqTq4d35 =
    Sequence("HAL_ADC_SelectTriggerPWM(ADC_ID_$i, ADC_TRIGGER_SEQUENCE_ID_0, ADC_TRIGGER_MPWM0, %s);");
// Written for TRGSEL 3; the unit is fixed in the text because the trigger field holds only the
// event.
constexpr auto kMpwm1SeqTq4d35 =
    Sequence("HAL_ADC_SelectTriggerPWM(ADC_ID_$i, ADC_TRIGGER_SEQUENCE_ID_0, ADC_TRIGGER_MPWM1, %s);");
// PFCP goes through the same PWM call and the same strings as the MPWM units, told apart by the
// third argument.
constexpr auto kPfcpSeqTq4d35 =
    Sequence("HAL_ADC_SelectTriggerPWM(ADC_ID_$i, ADC_TRIGGER_SEQUENCE_ID_0, ADC_TRIGGER_PFCP, %s);");
// The value is a number, hence "%d" and kCodeInt in the run that uses it. A string kind here would
// look for code strings that the channel rows do not have.
constexpr auto kChannelSeq = Sequence("HAL_ADC_SelectChannel(ADC_ID_$i, ADC_SEQUENCE_ID_0, %d);");
// The prefix is part of the template, so the short code strings of trigger list B complete it:
// index 4, "MPnATR5/TIMER4", gives ADC_TRIGGER_TIMER_ID_4.
constexpr auto kTimerSeq =
    Sequence("HAL_ADC_SelectTriggerTimer(ADC_ID_$i, ADC_TRIGGER_SEQUENCE_ID_0, ADC_TRIGGER_TIMER_ID_%s);");
// Here the field supplies the whole constant, so this line has to be paired with the hidden rows
// from kSeqtrgMpwm0; the visible ones would put in a bare digit.
constexpr auto kMpwm0SeqTq4d25 = Sequence(
    "HAL_ADC_SelectTriggerMPWM(ADC_ID_$i, ADC_TRIGGER_SEQUENCE_ID_0, ADC_TRIGGER_MPWM_TYPE_MPWM0, %s);");
// Same pairing with the hidden rows as the MPWM0 line; the unit is the only difference.
constexpr auto kMpwm1SeqTq4d25 = Sequence(
    "HAL_ADC_SelectTriggerMPWM(ADC_ID_$i, ADC_TRIGGER_SEQUENCE_ID_0, ADC_TRIGGER_MPWM_TYPE_MPWM1, %s);");
// Unlike the TQ4D25x lines, this template holds the "ADC_TRIGGER_MPWM_ID_" prefix, and
// kMpwmIdsTq8d406 supplies just the ending, such as "ATR1".
constexpr auto kMpwm0SeqTq8d406 = Sequence("HAL_ADC_SelectTriggerMPWM(ADC_ID_$i, ADC_TRIGGER_SEQUENCE_ID_0, "
                                           "ADC_TRIGGER_MPWM_TYPE_MPWM0, ADC_TRIGGER_MPWM_ID_%s);");
// Takes the same endings as the MPWM0 line, so a change to the prefix has to be made in both.
constexpr auto kMpwm1SeqTq8d406 = Sequence("HAL_ADC_SelectTriggerMPWM(ADC_ID_$i, ADC_TRIGGER_SEQUENCE_ID_0, "
                                           "ADC_TRIGGER_MPWM_TYPE_MPWM1, ADC_TRIGGER_MPWM_ID_%s);");

// Builds the TQ4D35x rows at compile time. The using-enum line matters: it hides the shared ids of
// the same names. Without it kSeqtrg0 would be 31, which on this page is ST0CH, and the trigger
// lines would read sampling times without any build error.
constexpr CodeRows BodyTq4d35()
{
    using enum tq4d35::FieldId;  // the TQ4D35x numbering, over the shared one
    CodeRows t;
    // The numbers at the line ends are the zero-based index of the last row on that line, whereas
    // ByRow counts from 1. In the injection part each Open on ITRGSEL takes the place of the one
    // before, so a single Close ends the group. The source is read from one field, and the choice
    // of ITRGSEL decides whether its index is looked up in the timer or in the PWM strings.
    t << Write("struct adc_cfg cfg;") << Write("struct adc_inject_cfg icfg;") << Write("")
      << Write("/* ADC configuration */")                                                             // 3
      << ChoiceLine(kAdmod, "cfg.mode = %s;")
      << IntLine(kSt0ch + 0, "cfg.sampling_time0= %d;") << IntLine(kSt0ch + 1, "cfg.sampling_time1= %d;")
      << IntLine(kSt0ch + 2, "cfg.sampling_time2= %d;") << IntLine(kSt0ch + 3, "cfg.sampling_time3= %d;")
      << IntLine(kSt0ch + 4, "cfg.sampling_time4= %d;") << IntLine(kSt0ch + 5, "cfg.sampling_time5= %d;")
      << IntLine(kSt0ch + 6, "cfg.sampling_time6= %d;") << IntLine(kSt0ch + 7, "cfg.sampling_time7= %d;")  // 12
      << ChoiceLine(kSeqcnt, "cfg.seq_cnt = %s;") << ChoiceLine(kArst, "cfg.restart_en = %s;")
      << IntLine(kClkdiv, "cfg.in_clk_div = %d;") << IntLine(kIrqPriority, "cfg.irq_prio = %d;")
      << ChoiceLine(kExtadcrqen, "cfg.allstart_en = %s;")                                             // 17
      << Write("") << Write("HAL_ADC_Init(ADC_ID_$i, &cfg, ADC$i_IRQ_Callback, NULL);")
      << Open(kDmaen, 1, 1) << Write("/* Enable DMA */")
      << ChoiceLine(kDmach, "HAL_ADC_SetDMA(ADC_ID_$i, DMA_ID_%s, 1);") << Close()                     // 23
      << Write("") << Write("/* ADC Injection configuration */") << ChoiceLine(kItrgsel, "icfg.trg_sel = %s;")
      << Open(kItrgsel, 1, 1) << WithOwnStrings(ChoiceLine(kItrgsrc, "icfg.trg_src = %s;"), kTimerList)
      << Open(kItrgsel, 2, 2) << WithOwnStrings(ChoiceLine(kItrgsrc, "icfg.trg_src = %s;"), kPwmList)
      << Open(kItrgsel, 3, 3) << WithOwnStrings(ChoiceLine(kItrgsrc, "icfg.trg_src = %s;"), kPwmList)
      << Close()                                                                                      // 33
      << IntLine(kIcst, "icfg.sampling_time = %d;") << IntLine(kIchsel, "icfg.ch_sel = %d;")
      << ChoiceLine(kIextadcrqen, "icfg.ext_start = %s;")
      << Write("HAL_ADC_Inject_Init(ADC_ID_$i, &icfg);") << Write("");                               // 38
    t << Open(kTrgsel, 1, 1);
    // The run names the trigger fields, the count field that gates them and the strings to use.
    // Without kTimerList the rows would fall back on the code strings of list A, which are bare
    // numbers.
    AddSequence(t, kTimerSeqTq4d35, {kCodeString, kSeqtrg0, kSeqcnt, kTimerList});
    t << Open(kTrgsel, 2, 2);
    // The event index is the same field as for the timer; only the string list changes, so index 0
    // reads as ATR1 here and as timer 0 above.
    AddSequence(t, kMpwm0SeqTq4d35, {kCodeString, kSeqtrg0, kSeqcnt, kPwmList});
    t << Open(kTrgsel, 3, 3);
    AddSequence(t, kMpwm1SeqTq4d35, {kCodeString, kSeqtrg0, kSeqcnt, kPwmList});
    t << Open(kTrgsel, 4, 4);
    // The fourth source exists only on this page, where TRGSEL is three bits wide.
    AddSequence(t, kPfcpSeqTq4d35, {kCodeString, kSeqtrg0, kSeqcnt, kPwmList});
    // The Close has to come before the channel lines. Otherwise they would stay under the PFCP
    // condition and be missing for the other trigger sources.
    t << Close() << Write("");
    // The channels use the same length gate as the triggers, so a sequence of one conversion gets
    // the single line for ADC_SEQUENCE_ID_0.
    AddSequence(t, kChannelSeq, {kCodeInt, kSeq0ch, kSeqcnt});
    // These rows stand under no condition: each of the five interrupts gets its line whatever the
    // choice, with 1 to enable it and 0 to disable it.
    t << Write("") << ChoiceLine(kEocie, "HAL_ADC_SetIRQ(ADC_ID_$i, ADC_IRQ_SINGLE, %s);")
      << ChoiceLine(kIocie, "HAL_ADC_SetIRQ(ADC_ID_$i, ADC_IRQ_INJECT, %s);")
      << ChoiceLine(kEosie, "HAL_ADC_SetIRQ(ADC_ID_$i, ADC_IRQ_SEQUENCE, %s);")
      << ChoiceLine(kTrgie, "HAL_ADC_SetIRQ(ADC_ID_$i, ADC_IRQ_TRIGGER, %s);")
      << ChoiceLine(kDmaie, "HAL_ADC_SetIRQ(ADC_ID_$i, ADC_IRQ_DMA, %s);");
    return t;
}

// Builds the TQ4D25x rows, which are also the base of the TQ4D20x body. Adding or removing a row
// near the top shifts the positions that kTq4d20BodyEdits refers to by number, so those have to be
// checked along with it.
constexpr CodeRows BodyTq4d25()
{
    CodeRows t;
    // The two blank rows after the struct are where the TQ4D20x edits put their clock set-up,
    // between the first and the second. One sampling time serves the whole sequence here, unlike
    // the eight of the TQ4D35x page.
    t << Write("struct adc_cfg cfg;") << Write("") << Write("") << Write("/* ADC configuration */")   // 3
      << ChoiceLine(kAdmod, "cfg.mode = %s;") << IntLine(kStsel, "cfg.sampling_time = %d;")
      << ChoiceLine(kSeqcnt, "cfg.seq_cnt = %s;") << ChoiceLine(kArst, "cfg.restart_en = %s;")
      << IntLine(kIrqPriority, "cfg.irq_prio = %d;")                                                  // 8
      << Write("") << IntLine(kClkdiv, "cfg.in_clk_div = %d;") << Write("")
      << Write("HAL_ADC_Init(ADC_ID_$i, &cfg, ADC$i_IRQ_Callback, NULL);") << Write("")               // 13
      << Open(kDmaen, 1, 1) << Write("/* Enable DMA */")
      << ChoiceLine(kDmach, "HAL_ADC_SetDMA(ADC_ID_$i, DMA_ID_%s, 1);") << Write("");                 // 17
    // The DMA block above has no Close of its own; this Open takes over condition A from it, so
    // the trigger lines depend on TRGSEL and not on DMAEN. A row put between the two would appear
    // only with DMA enabled.
    t << Open(kTrgsel, 1, 1);
    // No own strings are given, so the rows use the code strings of the visible trigger fields.
    AddSequence(t, kTimerSeq, {kCodeString, kSeqtrg0, kSeqcnt});
    t << Open(kTrgsel, 2, 2);
    // Reads ids 131 to 138 instead of 31 to 38. The bits are the same, so the user's choice in the
    // visible row reaches this line under its MPWM name.
    AddSequence(t, kMpwm0SeqTq4d25, {kCodeString, kSeqtrgMpwm0, kSeqcnt});
    t << Open(kTrgsel, 3, 3);
    AddSequence(t, kMpwm1SeqTq4d25, {kCodeString, kSeqtrgMpwm0, kSeqcnt});
    // Ends the trigger condition so that the channel lines below are written for a software
    // trigger too.
    t << Close() << Write("");
    AddSequence(t, kChannelSeq, {kCodeInt, kSeq0ch, kSeqcnt});
    t << Write("");
    return t;
}

// Builds the CDev_TQ8D406 rows. Its trigger and channel lines are not gated by the sequence
// length, so all eight conversions are written; the check for this device therefore tests all
// eight triggers under an MPWM trigger, not just those within the sequence.
constexpr CodeRows BodyTq8d406()
{
    CodeRows t;
    // The handler's prototype comes first because HAL_ADC_Init further down names the handler. The
    // 8 in the HAL_ADC_SetClock line is repeated as the divisor in Tq8d406ExternalHz, so a change
    // to one needs the other. That line is written for either choice of EXTCLK. The DMA block
    // opens for 1 to 8, leaving out index 0, "Disable".
    t << Write("void app_adc$i_irq_handler(uint32_t event, void* context);\n") << Write("/* ADC$i configuration */")
      << Write("struct adc_cfg cfg;") << Write("")                                                   // 3
      << Write("/* Set the ADC clock */")
      << ChoiceLine(kExtClockMccr, "HAL_ADC_SetClock(ADC_ID_$i, ADC_MCCR_CSEL_%s, 8);") << Write("")
      << Write("/* Set the ADC Calibration */") << Write("HAL_ADC_Calibration();") << Write("")       // 9
      << Write("/* Initialize the ADC with the configuration */")
      << ChoiceLine(kAdmod, "cfg.mode = %s;") << IntLine(kStsel, "cfg.sampling_time = %d;")
      << ChoiceLine(kSeqcnt, "cfg.seq_cnt = %s;") << ChoiceLine(kArst, "cfg.restart_en = %s;")
      << ChoiceLine(kExtclk, "cfg.use_clk = %s") << IntLine(kClkdiv, "cfg.in_clk_div = %d;")
      << ChoiceLine(kIntrPriority, "cfg.irq_prio = DRIVER_PRIORITY_%s;")                              // 17
      << Write("") << Write("HAL_ADC_Init(ADC_ID_$i, &cfg, app_adc$i_irq_handler, NULL);") << Write("")
      << Open(kDmaMode, 1, 8, "\n") << Write("/* Enable DMA */")
      << ChoiceLine(kDmaMode, "HAL_ADC_SetDMA(ADC_ID_$i, DMA_ID_%s, 1);") << Close();                 // 24
    // Each trigger block starts with a blank line and a heading inside its condition, so a
    // software trigger leaves neither behind.
    t << Open(kTrgsel, 1, 1) << Write("") << Write("/* Trigger Timer setting */");
    // With no count field the run adds eight plain rows, without the gates and the closing row,
    // where a gated run adds sixteen.
    AddSequence(t, kTimerSeq, {kCodeString, kSeqtrg0});
    t << Open(kTrgsel, 2, 2) << Write("") << Write("/* Trigger MPWM0 setting */");
    // The 0 says that there is no count field; it has to be written out because the own strings
    // come after it in SequenceRun.
    AddSequence(t, kMpwm0SeqTq8d406, {kCodeString, kSeqtrg0, 0, kMpwmIdsTq8d406});
    t << Open(kTrgsel, 3, 3) << Write("") << Write("/* Trigger MPWM1 setting */");
    AddSequence(t, kMpwm1SeqTq8d406, {kCodeString, kSeqtrg0, 0, kMpwmIdsTq8d406});
    // Four rows make up one call, with the highest conversion first so that conversion 0 ends up
    // in the lowest byte: channels 4, 5, 6 and 7 for conversions 0 to 3 print as 0x07060504. The
    // "0x" is only in the first piece and the closing bracket only in the last, so the order of
    // the rows is fixed. The start example at the end follows ADMOD.
    t << Close() << Write("") << Write("/* channelSel setting */")                                  // 60
      << IntLine(kSeq0ch + 3, "+\tHAL_ADC_SelectChannel1(ADC_ID_$i, 0x%02x") << IntLine(kSeq0ch + 2, "+%02x")
      << IntLine(kSeq0ch + 1, "+%02x") << IntLine(kSeq0ch + 0, "+%02x );") << Write("")
      << IntLine(kSeq0ch + 7, "+\tHAL_ADC_SelectChannel2(ADC_ID_$i, 0x%02x") << IntLine(kSeq0ch + 6, "+%02x")
      << IntLine(kSeq0ch + 5, "+%02x") << IntLine(kSeq0ch + 4, "+%02x );") << Write("")              // 70
      << Write("/* ADC sampling start example */")
      << WriteIf(kAdmod, 0, 0, "//HAL_ADC_StartSingle(ADC_ID_$i, adc_buffer, ADC_IO_TYPE_NON_BLOCK);")
      << WriteIf(kAdmod, 1, 1, "//HAL_ADC_StartSequence(ADC_ID_$i, adc_buffer, ADC_IO_TYPE_NON_BLOCK);")
      << WriteIf(kAdmod, 2, 2, "//HAL_ADC_StartBurst(ADC_ID_$i, adc_buffer, ADC_IO_TYPE_NON_BLOCK);")
      << WriteIf(kAdmod, 3, 3, "//HAL_ADC_StartMultiple(ADC_ID_$i, adc_buffer, ADC_IO_TYPE_NON_BLOCK);");
    return t;
}

// Evaluated by the compiler, so a body that outgrows the 160-row buffer stops the build. The
// object stays at namespace scope because the Kind record points at its rows.
constexpr CodeRows kBodyTq4d35 = BodyTq4d35();
constexpr CodeRows kBodyTq4d25 = BodyTq4d25();
constexpr CodeRows kBodyTq8d406 = BodyTq8d406();
// Guards against rows lost or added by accident. A gated sequence block counts 16 rows: eight
// lines, seven gates and a closing row. For TQ4D35x that is 39 + 4 * 17 + 2 + 16 + 1 + 5 = 131. An
// intended change to a body has to update its number here.
static_assert(kBodyTq4d35.size == 131 && kBodyTq4d25.size == 88 && kBodyTq8d406.size == 76);

// TQ4D20x: the ADC clock set ahead of the configuration, and the clock choice in it.
constexpr RowEdit<CodeLine> kTq4d20BodyEdits[] = {
    InsertAfter(ByRow(2), Write("/* Set the ADC clock */")),
    InsertAfter(ByRow(2), ChoiceLine(kAdcclksel, "+\tHAL_ADC_SetClock(ADC_ID_$i, %s")),
    InsertAfter(ByRow(2), IntLine(kAdcclkdiv, "+, %d);")),
    InsertAfter(ByRow(2), Write("\n")),
    InsertAfter(ByRow(10), ChoiceLine(kExtclk, "cfg.use_clk = %s;")),
};
// Row numbers refer to the base table and do not move as rows are inserted. ByRow(2) puts four
// rows after index 1, in the order listed; ByRow(10) still means base index 9, the blank row ahead
// of "cfg.in_clk_div", although it now lands at index 13. The unused rows are carried along, so
// the result keeps its end rows.
constexpr auto kBodyTq4d20 = Edited<EditedSize(kBodyTq4d25.row, kTq4d20BodyEdits)>(kBodyTq4d25.row, kTq4d20BodyEdits);

// Each event has an if of its own rather than an else chain, so one call that reports several
// events reaches each matching block. The flag assignments are emitted as comments, which keeps
// the generated handler free of variables the project would have to declare.
constexpr CodeLine kHandlerTq8d406[] = {
    Write("-void app_adc$i_irq_handler(uint32_t event, void *context)\n{"),
    Write("if (event & ADC_EVENT_SINGLE)"), Write("{"), Write("\t/* ADC single conversion event */"),
    Write("\t//adc_irq_single_flg = 1;"), Write("}"), Write(""),
    Write("if (event & ADC_EVENT_SEQUENCE)"), Write("{"), Write("\t/* ADC sequence conversion event */"),
    Write("\t//adc_irq_sequence_flg = 1;"), Write("}"), Write(""),
    Write("if (event & ADC_EVENT_TRIGGER)"), Write("{"), Write("\t/* ADC trigger event */"),
    Write("\t//adc_irq_trigger_flg = 1;"), Write("}"), Write(""),
    Write("if (event & ADC_EVENT_DMA)"), Write("{"), Write("/* ADC DMA conversion event*/"),
    Write("\t//adc_irq_dma_flg = 1;"), Write("}"),
    Write("-}"),
    EndOfCode(),
};

// Shared by TQ4D25x and TQ4D20x. The function name has to match the one that the HAL_ADC_Init row
// of BodyTq4d25 passes, and only the single-conversion and DMA events get a block.
constexpr const char* kCallbackTq4d =
    "static void ADC$i_IRQ_Callback(uint32_t event, void *context)\n{\n"
    "\tif (event & ADC_EVENT_SINGLE)\n\t{\n\t\t/* ADC single conversion event */\n"
    "\t\t//TO DO: Add your code from here.\n\n\t}\n\n"
    "\tif (event & ADC_EVENT_DMA)\n\t{\n\t\t/* ADC DMA conversion event*/\n"
    "\t\t//TO DO: Add your code from here.\n\n\t}\n}\n";

// The TQ4D35x callback takes the converter's id as an extra first parameter, so the two texts
// cannot stand in for each other. Its five event blocks correspond to the five HAL_ADC_SetIRQ
// lines of BodyTq4d35.
constexpr const char* kCallbackTq4d35 =
    "static void ADC$i_IRQ_Callback(enum adc_id id, uint32_t event, void *context)\n{\n"
    "\tif (event & ADC_EVENT_SINGLE)\n\t{\n\t\t/* ADC single conversion event */\n"
    "\t\t//TO DO: Add your code from here.\n\t}\n\n"
    "\tif (event & ADC_EVENT_SEQUENCE)\n\t{\n\t\t/* ADC sequence conversion event */\n"
    "\t\t//TO DO: Add your code from here.\n\t}\n\n"
    "\tif (event & ADC_EVENT_TRIGGER)\n\t{\n\t\t/* ADC trigger conversion event */\n"
    "\t\t//TO DO: Add your code from here.\n\t}\n\n"
    "\tif (event & ADC_EVENT_INJECT)\n\t{\n\t\t/* ADC inject conversion event */\n"
    "\t\t//TO DO: Add your code from here.\n\t}\n\n"
    "\tif (event & ADC_EVENT_DMA)\n\t{\n\t\t/* ADC DMA conversion event*/\n"
    "\t\t//TO DO: Add your code from here.\n\t}\n}\n";

// ---- What the page's items take -----------------------------------------------------------------

// TQ4D20x: "ADCCLKDIV" divides the clock its Init sets while "External Clock(MCCR)" is chosen;
// its 0, which the field holds, divides it into nothing.
constexpr ItemSpec kItemsTq4d20[] = {
    {.group = "Clock Control reg.", .item = "ADCCLKDIV", .takes = WholeFrom(1, 126), .quantity = Quantity::Divisor,
     .asked = [](const ItemPlace& p) -> std::optional<Asked> {
         // The lookup has to use the TQ4D20x table: the divider and EXTCLK rows are added by the
         // edits and are absent from the TQ4D25x one.
         return Asked{static_cast<double>(CDev_Parent::GetFieldValue(*p.block, kFieldsTq4d20.data(), kAdcclkdiv))};
     },
     .inForce = [](const ItemPlace& p) {
         // EXTCLK is 1 for the external clock. With the internal clock at 0 the item is not in
         // force, as the divider then has no part in the ADC's clock.
         return CDev_Parent::GetFieldValue(*p.block, kFieldsTq4d20.data(), kExtclk) != 0;
     }},
};

}  // namespace

// Being constinit, the record is filled in before any code runs, so other static objects may use
// it during start-up. It points into the tables above and owns nothing.
constinit const Kind kAdcTq4d35{.fields = kFieldsTq4d35, .check = CheckTq4d35, .generate = GenerateTq4d35,
                                .body = kBodyTq4d35.row, .callback = kCallbackTq4d35};
// The buffers are passed by their row arrays, whose unused tail supplies the end row that a reader
// of the table stops at.
constinit const Kind kAdcTq4d25{.fields = kFieldsTq4d25.row, .check = CheckTq4d25, .generate = GenerateTq4d25,
                                .body = kBodyTq4d25.row, .callback = kCallbackTq4d};
// Fields and body are the edited tables, while the callback is the TQ4D25x one unchanged. Of the
// four records only this one sets items, for the divider rule above.
constinit const Kind kAdcTq4d20{.fields = kFieldsTq4d20.data(), .items = kItemsTq4d20, .check = CheckTq4d20,
                                .generate = GenerateTq4d20, .body = kBodyTq4d20.data(), .callback = kCallbackTq4d};
// This device has a handler table in place of a callback text, in keeping with the
// app_adc$i_irq_handler name its body declares and passes to HAL_ADC_Init.
constinit const Kind kAdcTq8d406{.fields = kFieldsTq8d406.row, .check = CheckTq8d406,
                                 .generate = GenerateTq8d406, .body = kBodyTq8d406.row,
                                 .handler = kHandlerTq8d406};
