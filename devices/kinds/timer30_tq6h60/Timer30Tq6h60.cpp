// TIMER30 of the TQ6H60x variant. The PWM output enables each have a name of their own and the
// five ADC-trigger enables a bit each, so that one edit sets one field.
#include "kinds/timer30_tq6h60/Timer30Tq6h60.h"

#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"
#include "frame/KindSteps.h"

namespace {

using namespace rows;

// Ids that tie the page to the generated code: a field row of kFields carries one, and kBody names
// the same id to print that row's value. They are not register positions; those stand in the rows.
// The numbers run in blocks that follow the page groups, with gaps between them, so a new field
// can take a free number, but two rows must not share one, or kBody could not tell which is meant.
// kInterrupt has no bit of its own: its row reads the seven interrupt enables together.
enum Timer30Field {
    kEnable = 1, kClock = 2, kMcclk = 3, kMcclkDiv = 4, kMode = 5, kEdge = 6, kOutputMode = 7, kDelayEnable = 8,
    kDelayPosition = 9, kCapPolarity = 10, kReload = 11, kPeriodCount = 12,
    kPrescaler = 21, kPdr = 22, kAdr = 23, kBdr = 24, kCdr = 25, kCapdr = 26, kDelay = 27,
    kPolB = 31, kPolA = 32, kPaboe = 33, kPbboe = 34, kPcboe = 35, kPaaoe = 36, kPbaoe = 37, kPcaoe = 38,
    kLvlab = 39, kLvlbb = 40, kLvlcb = 41, kLvlaa = 42, kLvlba = 43, kLvlca = 44,
    kHizEnable = 51, kHizEdge = 53,
    kHizIrq = 61, kCaptureIrq = 62, kBottomIrq = 63, kPeriodIrq = 64, kAMatchIrq = 65, kBMatchIrq = 66, kCMatchIrq = 67,
    kPriority = 68,
    kBottomTrig = 71, kPeriodTrig = 72, kATrig = 73, kBTrig = 74, kCTrig = 75, kTriggerData = 76,
    kInterrupt = 101,
};

// Shared by the interrupt enables, the ADC triggers and HIZEN. The first text is for the page and
// the second goes into the generated call, so a stored 1 shows as Enable and is written as 1.
constexpr TextCode kEnable01[] = {{"Disable", "0"}, {"Enable", "1"}};

// An output enable: its text pair and the OUTCR bit it ORs in.
constexpr PropDesc OutputEnable(int id, const char* name, int bit, const char* orBit, const char* help)
{
    // Disable has an empty text, so an output that is off leaves no trace in the OUTCR expression,
    // while an enabled one adds its mask. The bar and the blanks belong to the text because kBody
    // joins these pieces with no separator of its own.
    const TextCode choices[] = {{"Disable", ""}, {"Enable", orBit}};
    return Choice(id, name, kFieldChoice, {8, bit, 1}, {0, 2}, choices, 2, help);
}

// The level of a disabled output.
constexpr PropDesc DisabledLevel(int id, const char* name, int bit, const char* orBit, const char* help)
{
    // Low adds nothing to the expression, high adds a mask. bit is the place in word 8 and orBit
    // the text for the same bit, and the two have to be kept in step by hand: LVLAB* has bit 6 and
    // " | 0x40", which is 1 << 6, and LVLCA* has bit 0 and " | 0x01".
    const TextCode choices[] = {{"Low level", ""}, {"High level", orBit}};
    return Choice(id, name, kFieldChoice, {8, bit, 1}, {0, 2}, choices, 2, help);
}

// One enable bit of word 10. The callers use bits 0 to 6, which the hidden Interrupt row reads as
// one number, so setting any of them makes that number nonzero and kBody picks the Init call with
// the callback. An enable placed above bit 6 would not be seen by that choice.
constexpr PropDesc IrqEnable(int id, const char* name, int bit, const char* help)
{
    return Choice(id, name, kFieldChoiceIrq, {10, bit, 1}, {0, 2}, kEnable01, help);
}

// One bit of word 13 for each trigger source, so that sources can be combined. The 0 or 1 closes
// the source's own HAL_TIMER30_SetAdcTrigger call in kBody, while the ADTDR count is common to all
// five calls.
constexpr PropDesc AdcTrigger(int id, const char* name, int bit, const char* help)
{
    return Choice(id, name, kFieldChoice, {13, bit, 1}, {0, 2}, kEnable01, help);
}

// A 16-bit count from bit 0 of its word, 0 to 65535. show formats it for the page and the fixed
// "%d" reads an entry back; neither shapes the generated code, where each IntLine of kBody has a
// format of its own.
constexpr PropDesc Counter(int id, const char* name, int word, const char* show, const char* help)
{
    return Number(id, name, kFieldInt, {word, 0, 16}, {0, 65536}, show, "%d", help);
}

// Stored in bits 8 and 9 of word 10, above the enables; the second text is the number put into
// cfg.irq_prio.
constexpr TextCode kLevels[] = {{"Level-0", "0"}, {"Level-1", "1"}, {"Level-2", "2"}, {"Level-3", "3"}};

// The register page, row by row. The first braces of a field give word, lowest bit and width: {0,
// 12, 2} for T30MS is bits 12 and 13 of word 0. PREDR is 13 bits wide because its largest value,
// 4096, is 0x1000 and needs the thirteenth bit. The choices of UPDT* have no code text and no line
// of kBody names them, so such a line would need the texts first. The hidden Interrupt row spans
// the seven enables but not the priority in bits 8 and 9, so a priority alone does not count as an
// interrupt. EndOfTable has to stay last.
constexpr PropDesc kFields[] = {
    Group("Control reg."),
    Choice(kEnable, "T30EN", kFieldChoice, {0, 15, 1}, {0, 2}, {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}, {nullptr, ""}},
           "Timer 30 Operation Enable bit."),
    Choice(kClock, "T30CLK", kFieldChoice, {0, 14, 1}, {0, 2},
           {{"Internal prescaler clock", "TIMER30_CLK_MCCLK"}, {"External clock", "TIMER30_CLK_TNIO"}},
           "Timer 30 Clock Selection bit."),
    Choice(kMcclk, "T30MCCLK", kFieldChoice, {15, 0, 3}, {0, 6},
           {{"LSI", "TIMER30_MCCLK_LSI"}, {"LSE", "TIMER30_MCCLK_LSE"}, {"MCK", "TIMER30_MCCLK_MCK"},
            {"HSI", "TIMER30_MCCLK_HSI"}, {"HSE", "TIMER30_MCCLK_HSE"}, {"PLL", "TIMER30_MCCLK_PLL"}},
           "Timer 30 Miscelleneous Clock Selection."),
    Number(kMcclkDiv, "MCCLK Div.", kFieldInt, {16, 0, 8}, {0, 256}, "%d", "%d", "Timer 30 Miscelleneous Clock Divider."),
    Choice(kMode, "T30MS", kFieldChoice, {0, 12, 2}, {0, 4},
           {{"Interval mode", "TIMER30_MODE_INTERVAL"}, {"Capture mode", "TIMER30_MODE_CAPTURE"},
            {"Back-to-back mode", "TIMER30_MODE_BACKTOBACK"}},
           "Timer 30 Operation Mode Selection bits."),
    Choice(kEdge, "T30ECE", kFieldChoice, {0, 11, 1}, {0, 2},
           {{"Falling edge of external clock", "HYSnEN_Disable"}, {"Rising edge of external clock", "HYSnEN_Enable"}},
           "Timer 30 External Clock Edge Selection bit."),
    Choice(kOutputMode, "FORCA", kFieldChoice, {0, 10, 1}, {0, 2},
           {{"6-Channel mode", "TIMER30_OUTPUT_MODE_6_CH"}, {"Force A-Channel mode", "TIMER30_OUTPUT_MODE_FORCE_A"}},
           "Timer 30 Output Mode Selection bit."),
    Choice(kDelayEnable, "DLYEN", kFieldChoice, {0, 9, 1}, {0, 2},
           {{"Disable to insert delay time", "0"}, {"Enable to insert delay time", "1"}}, "Delay Time Insertion Enable bit."),
    Choice(kDelayPosition, "DLYPOS", kFieldChoice, {0, 8, 1}, {0, 2},
           {{"Insert at front of PWM30xA and at back of PWM30xB", "TIMER30_DELAY_A_FRONT"},
            {"Insert at back of PWM30xA and at front of PWM30xB pins", "TIMER30_DELAY_B_FRONT"}},
           "Delay Time Insertion Position."),
    Choice(kCapPolarity, "T30CPOL", kFieldChoice, {0, 6, 2}, {0, 4},
           {{"Capture on falling edge", "TIMER30_CAPTURE_CLEAR_FALLING"},
            {"Capture on rising edge", "TIMER30_CAPTURE_CLEAR_RISING"},
            {"Capture on both edges", "TIMER30_CAPTURE_CLEAR_BOTH"}},
           "Timer 30 Capture Polarity Selection bits."),
    Choice(kReload, "UPDT*", kFieldChoiceIrq, {0, 4, 2}, {0, 3},
           {{"At the time of writing", nullptr}, {"At period match", nullptr}, {"At bottom", nullptr}},
           "Data Reload Time Selection bits."),
    Choice(kPeriodCount, "PMOC", kFieldChoiceIrq, {0, 1, 3}, {0, 8},
           {{"Once every period match", "0"}, {"Once every 2 period match", "1"}, {"Once every 3 period match", "2"},
            {"Once every 4 period match", "3"}, {"Once every 5 period match", "4"}, {"Once every 6 period match", "5"},
            {"Once every 7 period match", "6"}, {"Once every 8 period match", "7"}},
           "Period Match Interrupt Occurrence Selection."),
    Group("Counter reg."),
    Number(kPrescaler, "PREDR", kFieldInt, {6, 0, 13}, {1, 4096}, "%d", "%d", "Timer/Counter 30 Prescaler Data bits(1~4096)"),
    // Shown and read as the other counters are, without a blank before the value.
    Counter(kPdr, "PDR", 1, "%d", "Timer/Counter 30 Period Data bits.The range is 0x0002 to 0xFFFF"),
    Counter(kAdr, "ADR", 2, "%d", "Timer/Counter 30 A data register."),
    Counter(kBdr, "BDR", 3, "%d", "Timer/Counter 30 B data register."),
    Counter(kCdr, "CDR", 4, "%d", "Timer/Counter 30 C data register."),
    Counter(kCapdr, "CAPDR", 5, "%d", "Timer/Counter 30 Capture data register."),
    Number(kDelay, "DLY", kFieldInt, {9, 0, 10}, {0, 1024}, "%d", "%d",
           "Timer/Counter 30 PWM Delay Data bits. Delay time: (DLY[9:0]+1)÷fT30"),
    Group("Output control reg."),
    Choice(kPolB, "POLB*", kFieldChoice, {8, 15, 1}, {0, 2},
           {{"Low level start", "TIMER30_PWM_START_LOW"}, {"High level start", "TIMER30_PWM_START_HIGH"}},
           "PWM30xB Output Polarity Selection bit. (x: A, B and C)"),
    Choice(kPolA, "POLA", kFieldChoice, {8, 14, 1}, {0, 2},
           {{"Low level start", "TIMER30_PWM_START_LOW"}, {"High level start", "TIMER30_PWM_START_HIGH"}},
           "PWM30xA Output Polarity Selection bit. (x: A, B and C)"),
    OutputEnable(kPaboe, "PABOE*", 13, " | 0x200", "PWM30AB Output Enable bit."),
    OutputEnable(kPbboe, "PBBOE*", 12, " | 0x100", "PWM30BB Output Enable bit."),
    OutputEnable(kPcboe, "PCBOE*", 11, " | 0x080", "PWM30CB Output Enable bit."),
    OutputEnable(kPaaoe, "PAAOE*", 10, " | 0x040", "PWM30AA Output Enable bit."),
    OutputEnable(kPbaoe, "PBAOE*", 9, " | 0x020", "PWM30BA Output Enable bit."),
    OutputEnable(kPcaoe, "PCAOE*", 8, " | 0x010", "PWM30CA Output Enable bit."),
    DisabledLevel(kLvlab, "LVLAB*", 6, " | 0x40", "Configure PWM30AB output When Disable."),
    DisabledLevel(kLvlbb, "LVLBB*", 5, " | 0x20", "Configure PWM30BB output When Disable."),
    DisabledLevel(kLvlcb, "LVLCB*", 4, " | 0x10", "Configure PWM30CB output When Disable."),
    DisabledLevel(kLvlaa, "LVLAA*", 2, " | 0x04", "Configure PWM30AA output When Disable."),
    DisabledLevel(kLvlba, "LVLBA*", 1, " | 0x02", "Configure PWM30BA output When Disable."),
    DisabledLevel(kLvlca, "LVLCA*", 0, " | 0x01", "Configure PWM30CA output When Disable."),
    Group("Hi-Z control reg."),
    Choice(kHizEnable, "HIZEN", kFieldChoice, {12, 7, 1}, {0, 2}, kEnable01,
           "PWM30xA/PWM30xB Output High-Impedance Enable bit."),
    Choice(kHizEdge, "HEDGE", kFieldChoice, {12, 2, 1}, {0, 2},
           {{"Falling edge of the BLNK30", "TIMER30_HI_Z_FALLING_EDGE"}, {"Rising edge of the BLNK30", "TIMER30_HI_Z_RISING_EDGE"}},
           "High-Impedance Edge Selection."),
    Group("Interrupt control reg."),
    IrqEnable(kHizIrq, "HIZIEN", 6, "Timer 30 Output High-Impedance Interrupt Enable bit."),
    IrqEnable(kCaptureIrq, "T30CIEN", 5, "Timer 30 Capture Interrupt Enable bit."),
    IrqEnable(kBottomIrq, "T30BTIEN", 4, "Timer 30 Bottom Interrupt Enable bit."),
    IrqEnable(kPeriodIrq, "T30PMIEN", 3, "Timer 30 Period Match Interrupt Enable bit."),
    IrqEnable(kAMatchIrq, "T30AMIEN", 2, "Timer 30 A-ch Match Interrupt Enable bit."),
    IrqEnable(kBMatchIrq, "T30BMIEN", 1, "Timer 30 B-ch Match Interrupt Enable bit."),
    IrqEnable(kCMatchIrq, "T30CMIEN", 0, "Timer 30 C-ch Match Interrupt Enable bit."),
    Choice(kPriority, "Intr. Priority", kFieldChoiceIrq, {10, 8, 2}, {0, 4}, kLevels, "Select Interrupt Priority."),
    Group("ADC trigger control reg."),
    AdcTrigger(kBottomTrig, "T30BTTG", 4, "Select Timer 30 Bottom for ADC Trigger Signal Generator."),
    AdcTrigger(kPeriodTrig, "T30PMTG", 3, "Select Timer 30 Period Match for ADC Trigger Signal Generator."),
    AdcTrigger(kATrig, "T30AMTG", 2, "Select Timer 30 A-ch Match for ADC Trigger Signal Generator."),
    AdcTrigger(kBTrig, "T30BMTG", 1, "Select Timer 30 B-ch Match for ADC Trigger Signal Generator."),
    AdcTrigger(kCTrig, "T30CMTG", 0, "Select Timer 30 C-ch Match for ADC Trigger Signal Generator."),
    Number(kTriggerData, "ADTDR", kFieldInt, {14, 0, 14}, {0, 16384}, "%d", "%d",
           "Timer/Counter 30 ADC Trigger Generation Data bits."),
    Row(kInterrupt, "Interrupt", kFieldHidden, {10, 0, 7}, {0, 128}, "Interrupt check"),
    EndOfTable(),
};

// The body of Init_TIMER30 as pieces, written in order. Texts with a leading + bring their own tab
// and line end, so a run of them builds one statement and must stay together. The two Open lines
// split on the enables: 0 passes NULL, 1 to 127 the callback. The OUTCR statement is opened by the
// kDelayEnable piece, whose format has no %s and so prints no value, and is ended by the LVLCA*
// piece, which must remain last. With all outputs disabled and only LVLAB* and LVLCA* high it
// reads TIMER30->OUTCR = 0 | 0x40 | 0x01;
constexpr CodeLine kBody[] = {
    Write("struct timer30_cfg cfg;"),
    Write(""),
    Write("/* Initialize Timer 3$i */"),
    ChoiceLine(kMode, "cfg.mode = %s;"),
    ChoiceLine(kOutputMode, "cfg.output_mode = %s;"),
    ChoiceLine(kClock, "cfg.clk_sel = %s;"),
    IntLine(kPrescaler, "cfg.prescaler = %d - 1;"),
    ChoiceLine(kPriority, "cfg.irq_prio = %s;"),
    ChoiceLine(kMcclk, "+\tHAL_TIMER30_SetClock(TIMER30_ID_3$i, cfg.clk_sel, cfg.prescaler, %s, "),
    IntLine(kMcclkDiv, "+%d);\n"),
    Open(kInterrupt, 0, 0, "HAL_TIMER30_Init(TIMER30_ID_3$i, &cfg,  NULL, NULL);"),
    Open(kInterrupt, 1, 127, "HAL_TIMER30_Init(TIMER30_ID_3$i, &cfg,  APP_TIMER3$i_IRQ_Callback, NULL);"),
    Close(),
    ChoiceLine(kHizEdge, "+\tHAL_TIMER30_SetHIZ(TIMER30_ID_3$i, %s, "),
    ChoiceLine(kHizEnable, "+%s);\n"),
    ChoiceLine(kDelayPosition, "+\tHAL_TIMER30_SetDelayTime(TIMER30_ID_3$i, %s"),
    IntLine(kDelay, "+, %d"),
    ChoiceLine(kDelayEnable, "+, %s);\n"),
    IntLine(kTriggerData, "+\tHAL_TIMER30_SetAdcTrigger(TIMER30_ID_3$i, TIMER30_ADC_TRIG_BOTTOM_MATCH, %d"),
    ChoiceLine(kBottomTrig, "+, %s);\n"),
    IntLine(kTriggerData, "+\tHAL_TIMER30_SetAdcTrigger(TIMER30_ID_3$i, TIMER30_ADC_TRIG_PERIOD_MATCH, %d"),
    ChoiceLine(kPeriodTrig, "+, %s);\n"),
    IntLine(kTriggerData, "+\tHAL_TIMER30_SetAdcTrigger(TIMER30_ID_3$i, TIMER30_ADC_TRIG_A_MATCH, %d"),
    ChoiceLine(kATrig, "+, %s);\n"),
    IntLine(kTriggerData, "+\tHAL_TIMER30_SetAdcTrigger(TIMER30_ID_3$i, TIMER30_ADC_TRIG_B_MATCH, %d"),
    ChoiceLine(kBTrig, "+, %s);\n"),
    IntLine(kTriggerData, "+\tHAL_TIMER30_SetAdcTrigger(TIMER30_ID_3$i, TIMER30_ADC_TRIG_C_MATCH, %d"),
    ChoiceLine(kCTrig, "+, %s);\n"),
    Write(""),
    Write("/* Start Timer */"),
    ChoiceLine(kPolA, "+\tHAL_TIMER30_StartPWM(TIMER30_ID_3$i, %s"),
    IntLine(kAdr, "+, %d"),
    IntLine(kBdr, "+, %d"),
    IntLine(kCdr, "+, %d"),
    IntLine(kPdr, "+, %d"),
    Write("+, TIMER30_PWM_EVENT_NONE);\n"),
    ChoiceLine(kDelayEnable, "+\tTIMER30->OUTCR = 0"),
    ChoiceLine(kPaboe, "+%s"),
    ChoiceLine(kPbboe, "+%s"),
    ChoiceLine(kPcboe, "+%s"),
    ChoiceLine(kPaaoe, "+%s"),
    ChoiceLine(kPbaoe, "+%s"),
    ChoiceLine(kPcaoe, "+%s"),
    ChoiceLine(kLvlab, "+%s"),
    ChoiceLine(kLvlbb, "+%s"),
    ChoiceLine(kLvlcb, "+%s"),
    ChoiceLine(kLvlaa, "+%s"),
    ChoiceLine(kLvlba, "+%s"),
    ChoiceLine(kLvlca, "+%s;\n"),
    ChoiceLine(kHizIrq, "HAL_TIMER30_SetIRQ(TIMER30_ID_3$i, TIMER30_IRQ_HI_Z, %s);"),
    ChoiceLine(kCaptureIrq, "HAL_TIMER30_SetIRQ(TIMER30_ID_3$i, TIMER30_IRQ_CAPTURE_CAPDR, %s);"),
    ChoiceLine(kBottomIrq, "HAL_TIMER30_SetIRQ(TIMER30_ID_3$i, TIMER30_IRQ_BOTTOM_MATCH, %s);"),
    ChoiceLine(kPeriodIrq, "HAL_TIMER30_SetIRQ(TIMER30_ID_3$i, TIMER30_IRQ_PERIOD_MATCH, %s);"),
    ChoiceLine(kAMatchIrq, "HAL_TIMER30_SetIRQ(TIMER30_ID_3$i, TIMER30_IRQ_A_MATCH, %s);"),
    ChoiceLine(kBMatchIrq, "HAL_TIMER30_SetIRQ(TIMER30_ID_3$i, TIMER30_IRQ_B_MATCH, %s);"),
    ChoiceLine(kCMatchIrq, "HAL_TIMER30_SetIRQ(TIMER30_ID_3$i, TIMER30_IRQ_C_MATCH, %s);"),
    EndOfCode(),
};

// The function kBody passes to HAL_TIMER30_Init when an interrupt enable is set. The name has to
// match there, $i included, or the generated program does not build. The events are tested with
// separate ifs and not an else chain, as event is a bit mask and one call may carry several of
// them, such as a period match together with an A match.
constexpr const char* kCallback =
    "void\tAPP_TIMER3$i_IRQ_Callback(uint32_t event, void *context)\n"
    "{\n"
    "\tif (event & TIMER30_EVENT_BOTTOM_MATCH)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here - pwm bottom match\n"
    "\t}\n"
    "\tif (event & TIMER30_EVENT_PERIOD_MATCH)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here - pwm period\n"
    "\t}\n"
    "\tif (event & TIMER30_EVENT_A_MATCH)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here - pwm a match\n"
    "\t}\n"
    "\tif (event & TIMER30_EVENT_B_MATCH)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here - pwm b match\n"
    "\t}\n"
    "\tif (event & TIMER30_EVENT_C_MATCH)\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here - pwm c match\n"
    "\t}\n"
    "}\n";

// Hands the shared check a rule for a single block and returns its answer unchanged. The lambda
// captures nothing, so the rule rests on the block alone.
bool CheckTimers(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // A timer on its internal clock (word 0 bit 14 clear) with a time marked wrong.
    return CheckTimes(family, blockSpec, [](const RegImage& b) {
        // Words 1 to 4 are PDR, ADR, BDR and CDR; the capture, delay and trigger counts are left
        // out. The clock bit is tested first, so on the external clock the marks have no effect: a
        // word 0 of 0x4000 gives false whatever is marked, while 0x8000 leaves the answer to the
        // marks.
        return !(b.word[0] & (1u << 14)) && AnyTimeMarked(b, {1, 2, 3, 4});
    });
}

// The last argument is unnamed because the number in the generated names is fixed below.
void Generate(FamilyFrame& family, const RegImage& b, int)
{
    // The fixed 0 takes the place of $i, so Init_TIMER3$i becomes Init_TIMER30 and TIMER30_ID_3$i
    // becomes TIMER30_ID_30. kFields has to be the table whose ids kBody names, since the values
    // of b are found through its rows.
    WriteInit(family, b, 0, {kFields, kBody, nullptr, kCallback}, {"Init_TIMER3$i", InitTail::TemplateWhenIrq});
}

}  // namespace

// Gives the field table in place of build, change and refresh functions, so the page and the
// generated values both rest on kFields. No derive is set: the counts are edited as they are
// stored and not worked out from times. The extern declaration in the included header gives this
// const object external linkage, and the designators must keep the order of Kind's members.
const Kind kTimer30Tq6h60{.fields = kFields, .check = CheckTimers, .generate = Generate};
