// The tables of the TQ6B75x PWM timer TIMER30, row for row: descriptor, code template (whose
// statements are built of '+' rows) and handler. UPDT, PMOC, HIZCSSEL, the seven interrupt
// enables and "Intr. Priority" count as interrupt enables.
//
// "PREDR" (1 to 4096) takes bits 0-12 of its word: twelve bits stored 4096 as 0, read as 1.
#pragma once

#include "kinds/shared_tq6b75/CodeRows.h"

namespace tq6b75::timer30_tables {

using namespace ::rows;

// Describes one PWM timer as constant data in three parts: register bit fields with their ranges
// and texts, rows that turn the field values into C start-up code, and the text of an interrupt
// handler. The numbers below tie the first two parts together, since a code row finds its setting
// by the same id that the field table gives it. An id therefore has to be unique, while gaps do no
// harm. Small constexpr helpers build the one-bit and 16-bit fields, and each table closes with an
// end row. The order of the code rows is the order of the generated statements.
enum Timer30Field {
    kT30en = 1, kT30clk = 2, kT30ms = 5, kT30ece = 6, kForca = 7, kDlyen = 8, kDlypos = 9, kT30cpol = 10, kUpdt = 11,
    kPmoc = 12, kPredr = 21, kPdr = 22, kAdr = 23, kBdr = 24, kCdr = 25, kDly = 27,
    kOutputEnable = 31, kPola = 32, kLvlaa = 33, kLvlba = 34, kLvlca = 35, kPolb = 36, kLvlab = 37, kLvlbb = 38,
    kLvlcb = 39, kHizen = 51, kHizsw = 52, kHedge = 53, kHizsta = 54, kHizclr = 55, kHizcssel = 56,
    kHizien = 61, kT30cien = 62, kT30btien = 63, kT30pmien = 64, kT30amien = 65, kT30bmien = 66, kT30cmien = 67,
    kPriority = 68, kT30bttg = 71, kT30pmtg = 72, kT30amtg = 73, kT30bmtg = 74, kT30cmtg = 75, kAdtdr = 76,
    kInterrupt = 101,
};

// Shared by the six LVLxx fields, with index 0 for low and 1 for high. The second member is
// nullptr because the generated names differ from field to field: LVLAA needs T30O_AALOW or
// T30O_AAHIGH, LVLBA needs T30O_BALOW or T30O_BAHIGH. Those names stand in the code table, in the
// same low, high order.
inline constexpr TextCode kLevels[] = {{"Low level", nullptr}, {"High level", nullptr}};
// Shared by POLA and POLB, whose texts are alike but whose generated names are not (T30O_APOLOW
// against T30O_BPOLOW). Swapping the two entries would make the texts disagree with the names in
// the code table, which also puts low first.
inline constexpr TextCode kStartLevels[] = {{"Low level start", nullptr}, {"High level start", nullptr}};

// Builds a field that is a single bit with two choices. The array reference is bound to length 2,
// so a list of three texts does not compile; fields with more choices, such as T30MS or PMOC, call
// Choice directly. The kind comes last here so that it can default to a plain choice, and the
// interrupt-related bits pass kFieldChoiceIrq instead.
constexpr PropDesc Choice1(int id, const char* name, int word, int bit, const TextCode (&texts)[2], const char* help,
                           int kind = kFieldChoice)
{
    // The first braces give word, lowest bit and width, the second the first value and the number
    // of values. T30EN becomes {0, 15, 1} with {0, 2}: bit 15 of word 0, taking 0 or 1. The order
    // of texts is thus the order of the bit's values.
    return Choice(id, name, kind, {word, bit, 1}, {0, 2}, texts, help);
}
// Builds a counter field that fills the low 16 bits of its own word, as PDR, ADR, BDR and CDR do
// in words 1 to 4. PREDR, DLY and ADTDR call Number directly because their widths differ (13, 10
// and 14 bits) and PREDR starts at 1.
constexpr PropDesc Counter(int id, const char* name, int word, const char* format, const char* help)
{
    // The one format is passed twice, so that a value is shown and read back in the same form.
    // 65536 is a number of values, not the largest one: counting from 0 it gives 0 to 65535, just
    // what 16 bits hold.
    return Number(id, name, kFieldInt, {word, 0, 16}, {0, 65536}, format, format, help);
}

// Each row places a setting by word, lowest bit and width, and rows that share a word must not
// overlap. In word 0, T30EN set and back-to-back mode (value 2 at bit 12) give 0x8000 + 0x2000 =
// 0xA000. The exception is the hidden "Interrupt" row, which spans bits 0 to 6 of word 10, the
// same bits as the seven enables from T30CMIEN up to HIZIEN. It is nonzero as soon as one of them
// is set: T30PMIEN alone, at bit 3, makes it 8. The priority, at bits 8 and 9, stays outside it.
inline constexpr PropDesc kTimer3Fields[] = {
    Group("Control reg."),
    Choice1(kT30en, "T30EN", 0, 15, kOnOffCodes, "Timer 30 Operation Enable bit."),
    Choice1(kT30clk, "T30CLK", 0, 14, {{"Internal prescaler clock", nullptr}, {"External clock", nullptr}},
            "Timer 30 Clock Selection bit."),
    Choice(kT30ms, "T30MS", kFieldChoice, {0, 12, 2}, {0, 3},
           {{"Interval mode", nullptr}, {"Capture mode", nullptr}, {"Back-to-back mode", nullptr}},
           "Timer 30 Operation Mode Selection bits."),
    Choice1(kT30ece, "T30ECE", 0, 11,
            {{"Falling edge of external clock", nullptr}, {"Rising edge of external clock", nullptr}},
            "Timer 30 External Clock Edge Selection bit."),
    Choice1(kForca, "FORCA", 0, 10, {{"6-Channel mode", nullptr}, {"Force A-Channel mode", nullptr}},
            "Timer 30 Output Mode Selection bit."),
    Choice1(kDlyen, "DLYEN", 0, 9, {{"Disable to insert delay time", nullptr}, {"Enable to insert delay time", nullptr}},
            "Delay Time Insertion Enable bit."),
    Choice1(kDlypos, "DLYPOS", 0, 8,
            {{"Insert at front of PWM30xA and at back of PWM30xB", nullptr},
             {"Insert at back of PWM30xA and at front of PWM30xB pins", nullptr}},
            "Delay Time Insertion Position."),
    Choice(kT30cpol, "T30CPOL", kFieldChoice, {0, 6, 2}, {0, 4},
           {{"Capture on falling edge", nullptr}, {"Capture on rising edge", nullptr},
            {"Capture on both edges", nullptr}},
           "Timer 30 Capture Polarity Selection bits."),
    Choice(kUpdt, "UPDT", kFieldChoiceIrq, {0, 4, 2}, {0, 3},
           {{"At the time of writing", nullptr}, {"At period match", nullptr}, {"At bottom", nullptr}},
           "Data Reload Time Selection bits."),
    Choice(kPmoc, "PMOC", kFieldChoiceIrq, {0, 1, 3}, {0, 8},
           {{"Once every period match", nullptr}, {"Once every 2 period match", nullptr},
            {"Once every 3 period match", nullptr}, {"Once every 4 period match", nullptr},
            {"Once every 5 period match", nullptr}, {"Once every 6 period match", nullptr},
            {"Once every 7 period match", nullptr}, {"Once every 8 period match", nullptr}},
           "Period Match Interrupt Occurrence Selection."),
    Group("Counter reg."),
    Number(kPredr, "PREDR", kFieldInt, {6, 0, 13}, {1, 4096}, "%d", "%d", "Timer/Counter 30 Prescaler Data bits."),
    // Shown and read as the other counters are, without a blank before the value.
    Counter(kPdr, "PDR", 1, "%d", "Timer/Counter 30 Period Data bits.The range is 0x0002 to 0xFFFF"),
    Counter(kAdr, "ADR", 2, "%d", "Timer/Counter 30 A data register."),
    Counter(kBdr, "BDR", 3, "%d", "Timer/Counter 30 B data register."),
    Counter(kCdr, "CDR", 4, "%d", "Timer/Counter 30 C data register."),
    Number(kDly, "DLY", kFieldInt, {9, 0, 10}, {0, 1024}, "%d", "%d",
           "Timer/Counter 30 PWM Delay Data bits. Delay time: (DLY[9:0]+1)÷fT30"),
    Group("Output control reg."),
    Choice1(kOutputEnable, "Output Enable", 8, 8, kOnOffTexts, "PWM30 Output Enable bit."),
    Choice1(kPola, "POLA", 8, 14, kStartLevels, "PWM30xA Output Polarity Selection bit. (x: A, B and C)"),
    Choice1(kLvlaa, "LVLAA", 8, 2, kLevels, "Configure PWM30AA output When Disable."),
    Choice1(kLvlba, "LVLBA", 8, 1, kLevels, "Configure PWM30BA output When Disable."),
    Choice1(kLvlca, "LVLCA", 8, 0, kLevels, "Configure PWM30CA output When Disable."),
    Choice1(kPolb, "POLB", 8, 15, kStartLevels, "PWM30xB Output Polarity Selection bit. (x: A, B and C)"),
    Choice1(kLvlab, "LVLAB", 8, 6, kLevels, "Configure PWM30AB output When Disable."),
    Choice1(kLvlbb, "LVLBB", 8, 5, kLevels, "Configure PWM30BB output When Disable."),
    Choice1(kLvlcb, "LVLCB", 8, 4, kLevels, "Configure PWM30CB output When Disable."),
    Group("Hi-Z control reg."),
    Choice1(kHizcssel, "HIZCSSEL", 12, 8, kOnOffTexts, "High-Impedance output control signal selection",
            kFieldChoiceIrq),
    Choice1(kHizen, "HIZEN", 12, 7, kOnOffTexts, "PWM30xA/PWM30xB Output High-Impedance Enable bit."),
    Choice1(kHizsw, "HIZSW", 12, 4, {{"No effect", nullptr}, {"PWM30xA/PWM30xB pins go into high impedance", nullptr}},
            "High-Impedance Output Software Setting.(Automatically cleared to '0' after operation)"),
    Choice1(kHedge, "HEDGE", 12, 2, {{"Falling edge of the BLNK30", nullptr}, {"Rising edge of the BLNK30", nullptr}},
            "High-Impedance Edge Selection."),
    Choice1(kHizsta, "HIZSTA", 12, 1, kOnOffTexts, "High-Impedance Status."),
    Choice1(kHizclr, "HIZCLR", 12, 0, kOnOffTexts, "High-Impedance Output Clear bit."),
    Group("Interrupt control reg."),
    Choice1(kHizien, "HIZIEN", 10, 6, kOnOffTexts, "Timer 30 Output High-Impedance Interrupt Enable bit.",
            kFieldChoiceIrq),
    Choice1(kT30cien, "T30CIEN", 10, 5, kOnOffTexts, "Timer 30 Capture Interrupt Enable bit.", kFieldChoiceIrq),
    Choice1(kT30btien, "T30BTIEN", 10, 4, kOnOffTexts, "Timer 30 Bottom Interrupt Enable bit.", kFieldChoiceIrq),
    Choice1(kT30pmien, "T30PMIEN", 10, 3, kOnOffTexts, "Timer 30 Period Match Interrupt Enable bit.", kFieldChoiceIrq),
    Choice1(kT30amien, "T30AMIEN", 10, 2, kOnOffTexts, "Timer 30 A-ch Match Interrupt Enable bit.", kFieldChoiceIrq),
    Choice1(kT30bmien, "T30BMIEN", 10, 1, kOnOffTexts, "Timer 30 B-ch Match Interrupt Enable bit.", kFieldChoiceIrq),
    Choice1(kT30cmien, "T30CMIEN", 10, 0, kOnOffTexts, "Timer 30 C-ch Match Interrupt Enable bit.", kFieldChoiceIrq),
    Choice(kPriority, "Intr. Priority", kFieldChoiceIrq, {10, 8, 2}, {0, 4}, kPriorityLevels,
           "Select Interrupt Priority."),
    Group("ADC trigger control reg."),
    Choice1(kT30bttg, "T30BTTG", 13, 4, kOnOffTexts, "Select Timer 30 Bottom for ADC Trigger Signal Generator."),
    Choice1(kT30pmtg, "T30PMTG", 13, 3, kOnOffTexts, "Select Timer 30 Period Match for ADC Trigger Signal Generator."),
    Choice1(kT30amtg, "T30AMTG", 13, 2, kOnOffTexts, "Select Timer 30 A-ch Match for ADC Trigger Signal Generator."),
    Choice1(kT30bmtg, "T30BMTG", 13, 1, kOnOffTexts, "Select Timer 30 B-ch Match for ADC Trigger Signal Generator."),
    Choice1(kT30cmtg, "T30CMTG", 13, 0, kOnOffTexts, "Select Timer 30 C-ch Match for ADC Trigger Signal Generator."),
    Number(kAdtdr, "ADTDR", kFieldInt, {14, 0, 14}, {0, 16384}, "%d", "%d",
           "Timer/Counter 30 ADC Trigger Generation Data bits."),
    Row(kInterrupt, "Interrupt", kFieldHidden, {10, 0, 7}, {0, 128}, "Interrupt check"),
    EndOfTable(),
};

// Own strings are listed in value order, so T30MS value 2 yields T30_BTOB. Some calls are spread
// over rows that must stay in argument order: DLYEN 1, DLYPOS 0 and DLY 20 give "T30_DLYINSEN,
// T30_INSFRONT, 20 );". The SetHizReg and SetADCTrigger calls begin with 0, so each later row can
// add its flag with a leading "|". Those rows end in "//", so the closing bracket needs a line of
// its own. In OutputCtrl the LVLCA row carries the comma that ends the A-side argument, and POLB
// opens the next one. TimerConfig is filled before Init uses it, and Start comes last.
inline constexpr CodeLine kTimer3Code[] = {
    Write("TIMER3n_CFG_Type TimerConfig;"),
    Write(""),
    Write("/* Initialize Timer 3$i */"),
    WithOwnStrings(ChoiceLine(kT30clk, "TimerConfig.CLK = %s;"), {"T30_CLKINT", "T30_CLKEXT"}),
    WithOwnStrings(ChoiceLine(kT30ms, "TimerConfig.MS = %s;"), {"T30_INVM", "T30_CAPM", "T30_BTOB"}),
    WithOwnStrings(ChoiceLine(kForca, "TimerConfig.FORCA = %s;"), {"T30_6CHMOD", "T30_FORAMOD"}),
    WithOwnStrings(ChoiceLine(kUpdt, "TimerConfig.UPDT = %s;"), {"T30_UPWRITE", "T30_UPMATCH", "T30_UPBOTTOM"}),
    WithOwnStrings(ChoiceLine(kPmoc, "TimerConfig.PMOC = %s;"),
        {"T30_E1PERIOD", "T30_E2PERIOD", "T30_E3PERIOD", "T30_E4PERIOD", "T30_E5PERIOD", "T30_E6PERIOD",
         "T30_E7PERIOD", "T30_E8PERIOD"}),
    WithOwnStrings(ChoiceLine(kT30ece, "TimerConfig.ECE = %s;"), {"T30_FEDGE", "T30_REDGE"}),
    IntLine(kPredr, "TimerConfig.Prescaler = %d - 1;"),
    WithOwnStrings(ChoiceLine(kT30cpol, "TimerConfig.CPOL = %s;"), {"T30_CAPFALL", "T30_CAPRISE", "T30_CAPBOTH"}),
    Write("HAL_TIMER3n_Init(TIMER3$i, &TimerConfig);"),
    Write("+\tHAL_TIMER3n_SetHizReg(TIMER3$i, 0"),
    Open(kHizcssel, 0, 0, "\t\t\t\t\t\t\t\t\t| TIMER30_HIZCR_HIZCSSEL_Msk\t// "),
    WithOwnStrings(ChoiceLine(kHizen, "\t\t\t\t\t\t\t\t\t| %s\t\t// "), {"T30HIZ_DISABLE", "T30HIZ_ENABLE"}),
    Open(kHizsw, 0, 0, "\t\t\t\t\t\t\t\t\t| TIMER30_HIZCR_HIZSW_Msk\t\t// "),
    WithOwnStrings(ChoiceLine(kHedge, "\t\t\t\t\t\t\t\t\t| %s\t\t// "), {"T30HIZ_BLNKFALL", "T30HIZ_BLNKRISE"}),
    Open(kHizsta, 0, 0, "\t\t\t\t\t\t\t\t\t| TIMER30_HIZCR_HIZSTA_Msk\t\t// "),
    Open(kHizclr, 0, 0, "\t\t\t\t\t\t\t\t\t| TIMER30_HIZCR_HIZCLR_Msk\t\t// "),
    CloseWith("\t\t\t\t\t\t\t\t\t);"),
    WithOwnStrings(ChoiceLine(kDlyen, "+\tHAL_TIMER3n_SetDelayTime(TIMER3$i, %s, "), {"T30_DLYINSDIS", "T30_DLYINSEN"}),
    WithOwnStrings(ChoiceLine(kDlypos, "+%s, "), {"T30_INSFRONT", "T30_INSBACK"}),
    IntLine(kDly, "+%d );"),
    Write("+\tHAL_TIMER3n_SetADCTrigger(TIMER3$i, 0"),
    WithOwnStrings(ChoiceLine(kT30bttg, "\t\t\t\t\t\t\t\t\t| %s\t\t\t// "), {"T30ADT_BTTGDIS", "T30ADT_BTTGEN"}),
    WithOwnStrings(ChoiceLine(kT30pmtg, "\t\t\t\t\t\t\t\t\t| %s\t\t\t// "), {"T30ADT_PMTGDIS", "T30ADT_PMTGEN"}),
    WithOwnStrings(ChoiceLine(kT30amtg, "\t\t\t\t\t\t\t\t\t| %s\t\t\t// "), {"T30ADT_AMTGDIS", "T30ADT_AMTGEN"}),
    WithOwnStrings(ChoiceLine(kT30bmtg, "\t\t\t\t\t\t\t\t\t| %s\t\t\t// "), {"T30ADT_BMTGDIS", "T30ADT_BMTGEN"}),
    WithOwnStrings(ChoiceLine(kT30cmtg, "\t\t\t\t\t\t\t\t\t| %s\t\t\t// "), {"T30ADT_CMTGDIS", "T30ADT_CMTGEN"}),
    IntLine(kAdtdr, "\t\t\t\t\t\t\t\t\t, %d);"),
    Write(""),
    WithOwnStrings(ChoiceLine(kOutputEnable, "+\tHAL_TIMER3n_OutputCtrl(TIMER3$i, %s, "), {"DISABLE", "ENABLE"}),
    WithOwnStrings(ChoiceLine(kPola, "+%s"), {"T30O_APOLOW", "T30O_APOHIGH"}),
    WithOwnStrings(ChoiceLine(kLvlaa, "+ | %s"), {"T30O_AALOW", "T30O_AAHIGH"}),
    WithOwnStrings(ChoiceLine(kLvlba, "+ | %s"), {"T30O_BALOW", "T30O_BAHIGH"}),
    WithOwnStrings(ChoiceLine(kLvlca, "+ | %s,"), {"T30O_CALOW", "T30O_CAHIGH"}),
    WithOwnStrings(ChoiceLine(kPolb, "+\n\t\t\t\t\t\t\t\t\t%s"), {"T30O_BPOLOW", "T30O_BPOHIGH"}),
    WithOwnStrings(ChoiceLine(kLvlab, "+ | %s"), {"T30O_ABLOW", "T30O_ABHIGH"}),
    WithOwnStrings(ChoiceLine(kLvlbb, "+ | %s"), {"T30O_BBLOW", "T30O_BBHIGH"}),
    WithOwnStrings(ChoiceLine(kLvlcb, "+ | %s"), {"T30O_CBLOW", "T30O_CBHIGH"}),
    Write("+ );"),
    Write(""),
    WithOwnStrings(ChoiceLine(kHizien, "HAL_TIMER3n_ConfigInterrupt(TIMER3$i, %s, T30INT_HIZEN);"), {"DISABLE", "ENABLE"}),
    WithOwnStrings(ChoiceLine(kT30cien, "HAL_TIMER3n_ConfigInterrupt(TIMER3$i, %s, T30INT_CAPEN);"), {"DISABLE", "ENABLE"}),
    WithOwnStrings(ChoiceLine(kT30btien, "HAL_TIMER3n_ConfigInterrupt(TIMER3$i, %s, T30INT_BOTEN);"), {"DISABLE", "ENABLE"}),
    WithOwnStrings(ChoiceLine(kT30pmien, "HAL_TIMER3n_ConfigInterrupt(TIMER3$i, %s, T30INT_PMATEN);"), {"DISABLE", "ENABLE"}),
    WithOwnStrings(ChoiceLine(kT30amien, "HAL_TIMER3n_ConfigInterrupt(TIMER3$i, %s, T30INT_AMATEN);"), {"DISABLE", "ENABLE"}),
    WithOwnStrings(ChoiceLine(kT30bmien, "HAL_TIMER3n_ConfigInterrupt(TIMER3$i, %s, T30INT_BMATEN);"), {"DISABLE", "ENABLE"}),
    WithOwnStrings(ChoiceLine(kT30cmien, "HAL_TIMER3n_ConfigInterrupt(TIMER3$i, %s, T30INT_CMATEN);"), {"DISABLE", "ENABLE"}),
    Write(""),
    Write("/* Start Timer */"),
    WithOwnStrings(ChoiceLine(kT30en, "HAL_TIMER3n_Start(TIMER3$i, %s);"), {"DISABLE", "ENABLE"}),
    EndOfCode(),
};

// The generated handler reads the status once and works on that copy, so one call can serve
// several sources whose flags are set together; the tests are separate ifs, not an else chain. The
// same copy goes to the clear call at the end, after the user's code, so a flag raised after the
// read is not in the value passed. A zero status skips everything, the clear included. TIMER30 is
// written out here, where the code table has TIMER3$i. The blank after the B and C channel tests
// is part of the emitted text.
inline constexpr const char* kTimer3Handler =
    "void TIMER30_IRQHandler(void)\n"
    "{\n"
    "\tuint32_t status = HAL_TIMER3n_GetStatus_IT(TIMER30);\n"
    "\tif (status)\n"
    "\t{\n"
    "\t\t// TIMER30 High-Impedence Interrupt\n"
    "\t\tif (status & TIMER30_INTFLAG_HIZIFLAG_Msk)\n"
    "\t\t{\n"
    "\t\t\t//TO DO: Add your code from here.\n"
    "\t\t}\n"
    "\t\t\n"
    "\t\t// Period Match Interrupt\n"
    "\t\tif (status & TIMER30_INTFLAG_T30PMIFLAG_Msk)\n"
    "\t\t{\n"
    "\t\t\t//TO DO: Add your code from here.\n"
    "\t\t}\n"
    "\t\t\n"
    "\t\t// TIMER30 A channel Match Interrupt\n"
    "\t\tif (status & TIMER30_INTFLAG_T30AMIFLAG_Msk)\n"
    "\t\t{\n"
    "\t\t\t//TO DO: Add your code from here.\n"
    "\t\t}\n"
    "\t\t\n"
    "\t\t// TIMER30 B channel Match Interrupt\n"
    "\t\tif (status & TIMER30_INTFLAG_T30BMIFLAG_Msk) \n"
    "\t\t{\n"
    "\t\t\t//TO DO: Add your code from here.\n"
    "\t\t}\n"
    "\t\t\n"
    "\t\t// TIMER30 C channel Match Interrupt\n"
    "\t\tif (status & TIMER30_INTFLAG_T30CMIFLAG_Msk) \n"
    "\t\t{\n"
    "\t\t\t//TO DO: Add your code from here.\n"
    "\t\t}\n"
    "\t\t\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t\tHAL_TIMER3n_ClearStatus_IT(TIMER30, status);\n"
    "\t}\n"
    "}\n";

}  // namespace tq6b75::timer30_tables
