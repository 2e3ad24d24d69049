// The tables of the TQ6B75x timers TIMER1n, TIMER2n and TIMER4n: descriptor, code template and
// handler, row for row. The three pages share their interrupt, data and prescaler rows; TIMER4n
// is TIMER2n with its own clock source, its capture channel and capture prescaler.
//
// Two rows differ from their first form, both because a choice could not be used:
// - "ECn edge" "Rising" writes "1; //Rising edge" in TIMER2n and TIMER4n, as in TIMER1n: the
//   line "TIMER2_Config.ECE = 1; Rising edge" did not compile;
// - "T40CAPCHSEL" holds its four channels (it held two, so "T40_CH3" and the XOR of the three
//   were written as "T40_CH2"). Its two bits always kept the choice, so older blocks read as chosen.
#pragma once

#include <array>

#include "kinds/shared_tq6b75/CodeRows.h"
#include "kinds/timer_tq6b75/TimerTq6b75.h"

namespace tq6b75::timer_tables {

using namespace ::rows;

// The numbers tie each page row to the template lines that write it, so they need to be distinct
// only within one page. That is why kCnclr and kTclkin1 can both be 9: the clear-after-capture row
// stands on the TIMER2n page, which numbers its TCLKIN row 10, and TIMER1n has no such row. A row
// added to a shared table needs a number free on all three pages.
enum TimerField {
    kClockSource = 1, kTimerMode = 2, kEcnEdge = 3, kInitialOutput = 4, kCapturePolarity = 5, kMatchIrq = 6,
    kCaptureIrq = 7, kCapsel = 8, kCnclr = 9, kTclkin1 = 9, kTclkin = 10, kAdr = 11, kPeriodMs = 12, kBdr = 15,
    kDutyMs = 16, kDivisor = 21, kFreqMHz = 22, kCapturePrescaler = 23, kText1csel = 31, kText1div = 32,
};

// The code texts carry their own semicolon and comment, because the TIMER2n and TIMER4n templates
// end the line at "ECE = %s": Rising gives "TIMER2_Config.ECE = 1; //Rising edge". The TIMER1n
// template adds "; //TnECE" after the text, which then falls inside the comment the text has
// already opened.
inline constexpr PropDesc kEcnEdgeRow = Choice(kEcnEdge, "ECn edge", kFieldChoice, {0, 11, 1}, {0, 2},
                                               {{"Falling", "0;\t//Falling edge"}, {"Rising", "1; //Rising edge"}},
                                               "Select Ext.(ECn) edge");

// The rows every timer page ends with: its two interrupt enables (in "Control reg."), the data
// registers with the times they give, and the prescaler.
inline constexpr PropDesc kInterruptRows[] = {
    Choice(kMatchIrq, "Match INT.", kFieldChoiceIrq, {0, 5, 1}, {0, 2}, kOnOffCodes, "Match Interrupt enable/disable"),
    Choice(kCaptureIrq, "Capture INT.", kFieldChoiceIrq, {0, 4, 1}, {0, 2}, kOnOffCodes,
           "Capture Interrupt enable/disable"),
};
// The editable rows keep their numbers in register words 2, 3 and 5, while the grey rows show
// doubles that SetTimerValues computes from those words. With a 48 MHz input and divisor 48,
// "Freq. (MHz)" shows 1.000. RefreshTimer looks up the three grey items by their text to put "-"
// there when the ECn pin is counted, and the Divisor's limits are declared by group and item name
// in TimerTq6b75.cpp, so a renamed row must be renamed there too.
inline constexpr PropDesc kDataRows[] = {
    Group("Data A reg."),
    Number(kAdr, "ADR value", kFieldInt, {2, 0, 0}, {0, 65536}, "%d", "%d", "A data register value(0~65535)"),
    Number(kPeriodMs, "Period (ms)", kFieldDoubleGrey, {kTimerPeriodValue, 0, 0}, {0, 0}, "%.3lf", "%lf",
           "Specifies Timer period (ms)"),
    Group("Data B reg."),
    Number(kBdr, "BDR value", kFieldInt, {3, 0, 0}, {0, 65536}, "%d", "%d", "B data register value(0~65535)"),
    Number(kDutyMs, "PWM duty (ms)", kFieldDoubleGrey, {kTimerDutyValue, 0, 0}, {0, 0}, "%.3lf", "%lf",
           "Specifies PWM duty (ms)"),
    Group("Prescaler reg."),
    Number(kDivisor, "Divisor", kFieldInt, {5, 0, 0}, {1, 4096}, "%d", "%d", "Input divisor data(1~4096)"),
    Number(kFreqMHz, "Freq. (MHz)", kFieldDoubleGrey, {kTimerDividedValue, 0, 0}, {0, 0}, "%.3lf", "%lf",
           "Selected PCLK/divisor frequency"),
};

// The position in the list is the code stored in word 1 bit 0. The pin must stay second, because
// CountsExternalPin takes a set bit as the ECn pin and then gives the timer no input clock.
inline constexpr TextCode kMccr1Sources[] = {{"MCCR1/PCLK", "MCCR1PCLK"}, {"Ext.(ECn)", "ECn"}};
inline constexpr const char* kClockSourceHelp = "Select Timer clock source";
inline constexpr const char* kTclkinHelp = "Timer1n Input clock(MHz)";
inline constexpr const char* kModeHelp = "Select Timer operating mode";
inline constexpr const char* kCapturePolarityHelp = "Capture Polarity Selection bits.";

// ---- TIMER1n ------------------------------------------------------------------------------------

inline constexpr PropDesc kTimer1Head[] = {
    Group("MCCR1 Clock reg."),
    Choice(kText1csel, "TEXT1CSEL", kFieldChoice, {7, 0, 3}, {0, 6},
           {{"LSI 750kHz", "LSI_MISC_CLOCK"}, {"LSE(32kHz)", "LSE_MISC_CLOCK"}, {"MCLK", "MCLK_MISC_CLOCK"},
            {"HSI 48MHz", "HSI_MISC_CLOCK"}, {"HSE", "HSE_MISC_CLOCK"}, {"PLL Clock", "PLL_MISC_CLOCK"}},
           "TIMER1n EXT Clock source select bit"),
    Number(kText1div, "TEXT1DIV", kFieldInt, {8, 0, 0}, {0, 256}, "%d", "%d", "TIMER1n EXT Clock N divider(0~255)"),
    Group("Control reg."),
    Choice(kClockSource, "Clock source", kFieldChoice, {1, 0, 1}, {0, 2}, kMccr1Sources, kClockSourceHelp),
    Number(kTclkin1, "TCLKIN(MHz)", kFieldDoubleGrey, {kTimerInputValue, 0, 0}, {0, 0}, "%.3lf", "%lf", kTclkinHelp),
    Choice(kTimerMode, "Timer mode", kFieldChoice, {0, 12, 2}, {0, 4},
           {{"Timer/Counter", "TIMER1n_PERIODIC_MODE"}, {"PPG repeat", "TIMER1n_PWM_MODE"},
            {"PPG 1 shot", "TIMER1n_ONESHOT_MODE"}, {"Capture", "TIMER1n_CAPTURE_MODE"}},
           kModeHelp),
    kEcnEdgeRow,
    Choice(kInitialOutput, "Initial output", kFieldChoice, {0, 8, 1}, {0, 2},
           {{"Start High", "TIMER1n_START_HIGH"}, {"Start Low", "TIMER1n_START_LOW"}}, kModeHelp),
    Choice(kCapturePolarity, "Capture polarity", kFieldChoice, {0, 6, 2}, {0, 3},
           {{"Falling", "TIMER1n_FALLING_EGDE"}, {"Rising", "TIMER1n_RISING_EGDE"}, {"Both", "TIMER1n_BOTH_EGDE"}},
           kCapturePolarityHelp),
};
// The order of the joined parts is the order of the page. The interrupt rows bring no group of
// their own, so they must follow the head directly to land in "Control reg.". RefreshTimer takes
// this table as a reference template argument, which needs an object with static storage such as
// this one.
inline constexpr auto kTimer1FieldRows = Join(kTimer1Head, kInterruptRows, kDataRows);

// The lines are written from top to bottom. An Open keeps what follows for the modes from its
// first to its last number, and the next Open or Close ends it, so just one of the four config
// types is declared. Members that belong to some modes only sit in such ranges: TnBDR and
// StartLevel in 0 to 2, ClrMode in 3. The two "+" lines bring their own tab and line end and form
// a single call, for example "HAL_SCU_MiscClockConfig(1, TIMER1N_TYPE, HSI_MISC_CLOCK, 4);". A
// divisor of 48 is written as "48 - 1".
inline constexpr CodeLine kTimer1Code[] = {
    Open(kTimerMode, 0, 0, "TIMER1n_PERIODICCFG_Type TIMER1_Config;"),
    Open(kTimerMode, 1, 1, "TIMER1n_PWMCFG_Type TIMER1_Config;"),
    Open(kTimerMode, 2, 2, "TIMER1n_ONESHOTCFG_Type TIMER1_Config;"),
    Open(kTimerMode, 3, 3, "TIMER1n_CAPTURECFG_Type TIMER1_Config;"),
    Close(),
    Write(""),
    ChoiceLine(kText1csel, "+\tHAL_SCU_MiscClockConfig(1, TIMER1N_TYPE, %s, "),
    IntLine(kText1div, "+%d);\n"),
    Write("memset((void*)&TIMER1_Config, 0, sizeof(TIMER1_Config));"),
    ChoiceLine(kClockSource, "TIMER1_Config.CkSel = %s;"),
    IntLine(kDivisor, "TIMER1_Config.Prescaler = %d - 1;"),
    IntLine(kAdr, "TIMER1_Config.TnADR = %d;"),
    Open(kTimerMode, 0, 2),
    IntLine(kBdr, "TIMER1_Config.TnBDR = %d;"),
    ChoiceLine(kInitialOutput, "TIMER1_Config.StartLevel = %s;\t\t//TnOPOL"),
    Close(),
    ChoiceLine(kEcnEdge, "TIMER1_Config.ECE = %s;\t\t\t//TnECE"),
    Open(kTimerMode, 3, 3),
    ChoiceLine(kCapturePolarity, "TIMER1_Config.ClrMode = %s;\t\t//TnCPOL"),
    Close(),
    ChoiceLine(kTimerMode, "if (HAL_TIMER1n_Init((TIMER1n_Type *)TIMER1$i, %s, &TIMER1_Config) != HAL_OK)\n\t{\n"
                           "\t\tError_Handler();\n\t}"),
    IrqWrite(""),
    IrqWrite("/* Enable Interrupt for TIMERn channel */"),
    IrqChoiceLine(kMatchIrq, "HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER1$i, TIMER1n_INTCFG_MIE, %s);"),
    IrqChoiceLine(kCaptureIrq, "HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER1$i, TIMER1n_INTCFG_CIE, %s);"),
    IrqWrite(""),
    IrqWrite("NVIC_SetPriority(TIMER1$i_IRQn, 3);"),
    IrqWrite("NVIC_EnableIRQ(TIMER1$i_IRQn);"),
    Write(""),
    Write("HAL_TIMER1n_Cmd(TIMER1$i, ENABLE); // timer start & clear"),
    EndOfCode(),
};

// $i stands for the instance number, so the name matches the TIMER1$i_IRQn that the init code
// enables. Match and capture share this one interrupt; each is tested and cleared on its own, so
// when both are pending they are served in the same pass.
inline constexpr const char* kTimer1Handler =
    "void TIMER1$i_IRQHandler(void)\n"
    "{\n"
    "\tTIMER1n_Type *p = TIMER1$i;\t\n"
    "\tif (HAL_TIMER1n_GetMatchInterrupt(p))\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t\tHAL_TIMER1n_ClearMatchInterrupt(p);\n"
    "\t}\n"
    "\tif (HAL_TIMER1n_GetCaptureInterrupt(p))\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t\tHAL_TIMER1n_ClearCaptureInterrupt(p);\n"
    "\t}\n"
    "}\n";

// ---- TIMER2n and TIMER4n ------------------------------------------------------------------------

// "Control reg." of TIMER2n and TIMER4n up to the interrupt enables, with the page's clock source.
constexpr std::array<PropDesc, 7> Timer2Control(const PropDesc& clockSource)
{
    // The array size must follow the rows: a row too many does not compile, and one too few would
    // leave an empty row in the middle of the joined table. The four modes must keep their order,
    // since the Open ranges of both templates count on 0 to 2 being the modes with a B register
    // and 3 being capture. The last row leaves "Control reg." open for the interrupt and capture
    // rows joined after it.
    return {
        Group("Control reg."),
        clockSource,
        Number(kTclkin, "TCLKIN(MHz)", kFieldDoubleGrey, {kTimerInputValue, 0, 0}, {0, 0}, "%.3lf", "%lf", kTclkinHelp),
        Choice(kTimerMode, "Timer mode", kFieldChoice, {0, 12, 2}, {0, 4},
               {{"Timer/Counter", "PERIODIC_MODE"}, {"PPG repeat", "PWM_MODE"}, {"PPG 1 shot", "ONESHOT_MODE"},
                {"Capture", "CAPTURE_MODE"}},
               kModeHelp),
        kEcnEdgeRow,
        Choice(kInitialOutput, "Initial output", kFieldChoice, {0, 8, 1}, {0, 2},
               {{"Start High", "START_HIGH"}, {"Start Low", "START_LOW"}}, kModeHelp),
        Choice(kCapturePolarity, "Capture polarity", kFieldChoice, {0, 6, 2}, {0, 3},
               {{"Falling", "FALLING_EGDE"}, {"Rising", "RISING_EGDE"}, {"Both", "BOTH_EGDE"}}, kCapturePolarityHelp),
    };
}

// In word 0 the capture source takes bits 9 and 10, between the initial output at bit 8 and the
// ECn edge at bit 11, so it cannot grow without running into a neighbour. Only codes 0 and 1 are
// offered here. The texts end their own statement, as the template line stops at "CAPCkSel = %s".
inline constexpr PropDesc kTimer2Capture[] = {
    Choice(kCapsel, "CAPSEL", kFieldChoice, {0, 9, 2}, {0, 2},
           {{"External capture signal", "0;\t//External capture signal"}, {"WDTRC signal", "1; //WDTRC signal"}},
           "Capture Signal Selection bits"),
    Choice(kCnclr, "CNCLR", kFieldChoice, {0, 16, 1}, {0, 2},
           {{"Clear counter after capture", "0;\t//Clear counter after capture"},
            {"Keep counter after capture", "1; //Keep counter after capture"}},
           "Counter clear after Capture"),
};
// The capture rows go before the data rows because kDataRows opens new groups; placed later they
// would leave "Control reg.". The clock source is TIMER1n's pair, with the pin as code 1.
inline constexpr auto kTimer2FieldRows =
    Join(Timer2Control(Choice(kClockSource, "Clock source", kFieldChoice, {1, 0, 1}, {0, 2}, kMccr1Sources,
                              kClockSourceHelp)),
         kInterruptRows, kTimer2Capture, kDataRows);

// This row reuses the number and the bits of the TIMER2n CAPSEL row but offers all four codes. The
// XOR choice is code 3, so it sets bits 9 and 10 and writes "TIMER4_Config.Channel = TIMER40_XOR;"
// followed by its comment.
inline constexpr PropDesc kTimer4Capture[] = {
    Choice(kCapsel, "T40CAPCHSEL", kFieldChoice, {0, 9, 2}, {0, 4},
           {{"T40_CH1", "TIMER40_CH1;\t//T40_CH1"}, {"T40_CH2", "TIMER40_CH2;\t//T40_CH2"},
            {"T40_CH3", "TIMER40_CH3;\t//T40_CH3"}, {"XOR of CH1/2/3", "TIMER40_XOR;\t//T40_CH1 XOR T40_CH2 XOR T40_CH3"}},
           "Capture Channel Selection bits"),
};
// Joined after kDataRows, this row falls into "Prescaler reg.", the last group opened there. It is
// kept in word 6, apart from the divisor in word 5, so it does not change the frequency, period or
// duty shown on the page.
inline constexpr PropDesc kTimer4Tail[] = {
    Number(kCapturePrescaler, "Capture Pescaler", kFieldInt, {6, 0, 0}, {1, 4096}, "%d", "%d",
           "CApture prescaler data(1~4096)"),
};
// The clock source has its own names, but the pin remains code 1, so the test for an external pin
// works here as on the other two pages.
inline constexpr auto kTimer4FieldRows =
    Join(Timer2Control(Choice(kClockSource, "Clock source", kFieldChoice, {1, 0, 1}, {0, 2},
                              {{"MCCR6/PCLK", "MCCR6PCLK"}, {"Ext.(EC4n)", "EC4n"}}, kClockSourceHelp)),
         kInterruptRows, kTimer4Capture, kDataRows, kTimer4Tail);

// Unlike TIMER1n, no clock is set up here: the timer's clock comes from the Clock page, which
// CheckTimerClock blames when it does not run. The ECE, ClrMode and CAPCkSel lines have no
// semicolon because the choice texts bring it; a new choice without one would break the generated
// code. The config must be cleared before its members are set, and the timer is started last,
// after its interrupts are configured.
inline constexpr CodeLine kTimer2Code[] = {
    Open(kTimerMode, 0, 0, "TIMER2n_PERIODICCFG_Type TIMER2_Config;"),
    Open(kTimerMode, 1, 1, "TIMER2n_PWMCFG_Type TIMER2_Config;"),
    Open(kTimerMode, 2, 2, "TIMER2n_ONESHOTCFG_Type TIMER2_Config;"),
    Open(kTimerMode, 3, 3, "TIMER2n_CAPTURECFG_Type TIMER2_Config;"),
    Close(),
    Write(""),
    Write("memset((void*)&TIMER2_Config, 0, sizeof(TIMER2_Config));"),
    ChoiceLine(kClockSource, "TIMER2_Config.CkSel = %s;"),
    IntLine(kDivisor, "TIMER2_Config.Prescaler = %d - 1;"),
    IntLine(kAdr, "TIMER2_Config.T2nADR = %d;"),
    Open(kTimerMode, 0, 2),
    IntLine(kBdr, "TIMER2_Config.T2nBDR = %d;"),
    ChoiceLine(kInitialOutput, "TIMER2_Config.StartLevel = %s;"),
    Close(),
    ChoiceLine(kEcnEdge, "TIMER2_Config.ECE = %s"),
    Open(kTimerMode, 3, 3),
    ChoiceLine(kEcnEdge, "TIMER2_Config.ClrMode = %s"),
    ChoiceLine(kCapsel, "TIMER2_Config.CAPCkSel = %s"),
    Close(),
    ChoiceLine(kTimerMode, "if (HAL_TIMER2n_Init(TIMER2$i, %s, &TIMER2_Config) != HAL_OK)\n\t{\n"
                           "\t\tError_Handler();\n\t}"),
    IrqWrite(""),
    IrqWrite("/* Enable Interrupt for TIMERn channel */"),
    IrqChoiceLine(kMatchIrq, "HAL_TIMER2n_ConfigInterrupt(TIMER2$i, TIMER2n_CR_MATCH_INTR, %s);"),
    IrqChoiceLine(kCaptureIrq, "HAL_TIMER2n_ConfigInterrupt(TIMER2$i, TIMER2n_CR_CAPTURE_INTR, %s);"),
    IrqWrite(""),
    IrqWrite("NVIC_SetPriority(TIMER2$i_IRQn, 3);"),
    IrqWrite("NVIC_EnableIRQ(TIMER2$i_IRQn);"),
    Write(""),
    Write("HAL_TIMER2n_Cmd(TIMER2$i, ENABLE); // timer start & clear"),
    EndOfCode(),
};

// The kind hands this text over as its callback, and GenerateTimer2 asks for it when an interrupt
// is used. Each flag is cleared after the place for the user's code, so code put there still runs
// with the flag set.
inline constexpr const char* kTimer2Handler =
    "void TIMER2$i_IRQHandler(void)\n"
    "{\n"
    "\tTIMER2n_Type *p = TIMER2$i;\t\n"
    "\tif (HAL_TIMER2n_GetMatchInterrupt(p))\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t\tHAL_TIMER2n_ClearMatchInterrupt(p);\n"
    "\t}\n"
    "\tif (HAL_TIMER2n_GetCaptureInterrupt(p))\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t\tHAL_TIMER2n_ClearCaptureInterrupt(p);\n"
    "\t}\n"
    "}\n";

// The config types are named TIMER40_ while the HAL calls are named TIMER4n_, so the two prefixes
// cannot be swapped for one another. Prescaler_capture is set inside the range of mode 3, where
// the config is the capture type; like the divisor it is written less one, so 1 becomes "1 - 1".
// The ECE, ClrMode and Channel lines again take their semicolon from the choice text.
inline constexpr CodeLine kTimer4Code[] = {
    Open(kTimerMode, 0, 0, "TIMER40_PERIODICCFG_Type TIMER4_Config;"),
    Open(kTimerMode, 1, 1, "TIMER40_PWMCFG_Type TIMER4_Config;"),
    Open(kTimerMode, 2, 2, "TIMER40_ONESHOTCFG_Type TIMER4_Config;"),
    Open(kTimerMode, 3, 3, "TIMER40_CAPTURECFG_Type TIMER4_Config;"),
    Close(),
    Write(""),
    Write("memset((void*)&TIMER4_Config, 0, sizeof(TIMER4_Config));"),
    ChoiceLine(kClockSource, "TIMER4_Config.CkSel = %s;"),
    IntLine(kDivisor, "TIMER4_Config.Prescaler = %d - 1;"),
    IntLine(kAdr, "TIMER4_Config.TnADR = %d;"),
    Open(kTimerMode, 0, 2),
    IntLine(kBdr, "TIMER4_Config.TnBDR = %d;"),
    ChoiceLine(kInitialOutput, "TIMER4_Config.StartLevel = %s;"),
    Close(),
    ChoiceLine(kEcnEdge, "TIMER4_Config.ECE = %s"),
    Open(kTimerMode, 3, 3),
    IntLine(kCapturePrescaler, "TIMER4_Config.Prescaler_capture = %d - 1;"),
    ChoiceLine(kEcnEdge, "TIMER4_Config.ClrMode = %s"),
    ChoiceLine(kCapsel, "TIMER4_Config.Channel = %s"),
    Close(),
    ChoiceLine(kTimerMode, "if (HAL_TIMER4n_Init(TIMER4$i, %s, &TIMER4_Config) != HAL_OK)\n\t{\n"
                           "\t\tError_Handler();\n\t}"),
    IrqWrite(""),
    IrqWrite("/* Enable Interrupt for TIMERn channel */"),
    IrqChoiceLine(kMatchIrq, "HAL_TIMER4n_ConfigInterrupt(TIMER4$i, TIMER40_INTCFG_MIE, %s);"),
    IrqChoiceLine(kCaptureIrq, "HAL_TIMER4n_ConfigInterrupt(TIMER4$i, TIMER40_INTCFG_CIE, %s);"),
    IrqWrite(""),
    IrqWrite("NVIC_SetPriority(TIMER4$i_IRQn, 3);"),
    IrqWrite("NVIC_EnableIRQ(TIMER4$i_IRQn);"),
    Write(""),
    Write("HAL_TIMER4n_Cmd(TIMER4$i, ENABLE); // timer start & clear"),
    EndOfCode(),
};

// The pointer is a TIMER40_Type, in line with the config types, though the register block and the
// interrupt are numbered through $i. As in the other handlers, the two causes are tested
// separately rather than with an else, so neither hides the other.
inline constexpr const char* kTimer4Handler =
    "void TIMER4$i_IRQHandler(void)\n"
    "{\n"
    "\tTIMER40_Type *p = TIMER4$i;\t\n"
    "\tif (HAL_TIMER4n_GetMatchInterrupt(p))\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t\tHAL_TIMER4n_ClearMatchInterrupt(p);\n"
    "\t}\n"
    "\tif (HAL_TIMER4n_GetCaptureInterrupt(p))\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t\tHAL_TIMER4n_ClearCaptureInterrupt(p);\n"
    "\t}\n"
    "}\n";

}  // namespace tq6b75::timer_tables
