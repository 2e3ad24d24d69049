// Timer records of the table-driven families and their tables, row for row. TQ4D25x and TQ4D35x
// share one set of tables. The TQ4D20x field table is the TQ4D25x table with its differences;
// its Init body is made of pieces of the TQ4D25x body, which is laid out below in those pieces.
#include "kinds/timer_td/TimerTd.h"

#include <array>
#include <cstddef>
#include <type_traits>

#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"
#include "kinds/timer_td/TimerFields.h"
#include "kinds/timer_td/TimerSteps.h"

using namespace timer_td;

namespace {

using namespace rows;

// ---- Field tables ------------------------------------------------------------------------------

constexpr TextCode kModes[] = {
    {"Periodic mode", "TIMER_MODE_PERIODIC"}, {"PWM mode", "TIMER_MODE_PWM"},
    {"One-shot mode", "TIMER_MODE_ONESHOT"}, {"Capture mode", "TIMER_MODE_CAPTURE"},
};
// Listed in the order of the stored CLRMOD value, so 3 is "no clearing". The codes are complete
// names, because the TQ4D capture row prints them as they are.
constexpr TextCode kClrmodTq4d[] = {
    {"Rising-edge clear mode", "TIMER_CAPTURE_CLEAR_RISING"}, {"Falling-edge clear mode", "TIMER_CAPTURE_CLEAR_FALLING"},
    {"Both-edge clear mode", "TIMER_CAPTURE_CLEAR_BOTH"}, {"Disables clearing.", "TIMER_CAPTURE_CLEAR_NONE"},
};
// Only the endings of the names: the capture row of kBodyTQ8D406Rows supplies
// "TIMER_CAPTURE_CLEAR_", so a full name here would repeat the prefix.
constexpr TextCode kClrmodTq8d406[] = {
    {"Rising-edge clear mode", "RISING"}, {"Falling-edge clear mode", "FALLING"},
    {"Both-edge clear mode", "BOTH"}, {"Disables clearing.", "NONE"},
};
// The order is fixed by CounterClock in TimerSteps.cpp, which switches on the same raw value: 0 to
// 3 divide by 2, 4, 16 and 64, 4 is the family's clock item and 5 the pin. Reordering the rows
// here alone would make the shown period wrong.
constexpr TextCode kCkselTq4d[] = {
    {"PCLK/2", "TIMER_CLK_DIV_2_PCLK"}, {"PCLK/4", "TIMER_CLK_DIV_4_PCLK"}, {"PCLK/16", "TIMER_CLK_DIV_16_PCLK"},
    {"PCLK/64", "TIMER_CLK_DIV_64_PCLK"}, {"EXT0(MCCR3)", "TIMER_CLK_MCCLK"}, {"TnIO Input", "TIMER_CLK_TNIO"},
};
// Same order as the TQ4D choices, but the codes are endings that follow "TIMER_CLK_" in the body
// row: the first choice gives TIMER_CLK_DIV_2_PCLK.
constexpr TextCode kCkselTq8d406[] = {
    {"PCLK/2", "DIV_2_PCLK"}, {"PCLK/4", "DIV_4_PCLK"}, {"PCLK/16", "DIV_16_PCLK"},
    {"PCLK/64", "DIV_64_PCLK"}, {"EXT0(MCCR3)", "MCCR"}, {"TnIO Input", "TNIO"},
};
// Used by the TQ4D25x tables only; the code is passed to HAL_TIMER_SetClock between the prescaler
// and the EXT0 prescaler.
constexpr TextCode kExt0Sources[] = {
    {"LSI", "TIMER_MCCLK_LSI"}, {"LSE", "TIMER_MCCLK_LSE"}, {"MCLK", "TIMER_MCCLK_MCLK"},
    {"HSI", "TIMER_MCCLK_HSI"}, {"HSE", "TIMER_MCCLK_HSE"}, {"PLL", "TIMER_MCCLK_PLL"},
};
// Shared by all the timer tables through kStartlvlRow, so a changed code shows up in the StartPWM
// call of each body.
constexpr TextCode kStartLevels[] = {
    {"starting output value to 'L'", "TIMER_PWM_START_LOW"}, {"starting output value to 'H'", "TIMER_PWM_START_HIGH"},
};
constexpr TextCode kAdcTrig[] = {{"Disable", "TIMER_ADC_TRIG_DISABLE"}, {"Enable", "TIMER_ADC_TRIG_ENABLE"}};
// No code text is given because no code row prints this field: the choice is kept in the block and
// shown on the page. The same holds for OUTPOL and UAO below. A row that is to print one of them
// needs codes here first.
constexpr TextCode kIoSel[] = {{"Input", nullptr}, {"Output", nullptr}};
constexpr TextCode kOutPol[] = {{"Normal output", nullptr}, {"Inverted output", nullptr}};
constexpr TextCode kUaoTexts[] = {{"Update at the end of period", nullptr}, {"Update at once", nullptr}};
// Without codes, as the TQ4D bodies have no row for the trigger mode; only the CDev_TQ8D406 body
// writes it.
constexpr TextCode kTrgmodTq4d[] = {
    {"Trigger at GRA Match", nullptr}, {"Trigger at TRGPNT", nullptr}, {"Trigger at bth GRA and TRGPNT", nullptr},
};
// Each code is the whole right-hand side with its semicolon and comment, since the body row ends
// at "|= %s". The codes do not follow the position in the list: the second choice writes 0x02 and
// the third 0x03, so the stored choice must not be used as the register value.
constexpr TextCode kTrgmodTq8d406[] = {
    {"Trigger at GRA Match", "0x00 << 14;\t//GRA Trigger mode"},
    {"Trigger at TRGPNT", "0x02 << 14;\t//TRGPNT Trigger mode"},
    {"Trigger at bth GRA and TRGPNT", "0x03 << 14;\t//GRA and TRGPNT Trigger mode"},
};
constexpr TextCode kOnOff[] = {{"Disable", "DISABLE"}, {"Enable", "ENABLE"}};
// The TQ4D25x interrupt fields print a plain 0 or 1 as the last argument of HAL_TIMER_SetIRQ.
// kTQ4D20xEdits replaces this list with kOnOff.
constexpr TextCode kZeroOne[] = {{"Disable", "0"}, {"Enable", "1"}};
// Codes for the CSYNC field, printed as the fourth argument of HAL_TIMER_EnableSynch; SSYNC below
// supplies the third.
constexpr TextCode kSyncClear[] = {{"Disable", "TIMER_SYNC_CLEAR_DISABLE"}, {"Enable", "TIMER_SYNC_CLEAR_ENABLE"}};
constexpr TextCode kSyncStart[] = {{"Disable", "TIMER_SYNC_START_DISABLE"}, {"Enable", "TIMER_SYNC_START_ENABLE"}};
// The position is the two-bit value, with bit 0 for duty and bit 1 for period, so 3 is both. Its
// code is an expression, which works because the body prints it as the last argument of
// HAL_TIMER_StartPWM.
constexpr TextCode kPwmEvents[] = {
    {"None", "TIMER_PWM_EVENT_NONE"}, {"Duty event", "TIMER_PWM_EVENT_DUTY"},
    {"Period event", "TIMER_PWM_EVENT_PERIOD"}, {"Both Duty and Period", "TIMER_PWM_EVENT_DUTY | TIMER_PWM_EVENT_PERIOD"},
};
// Bare digits, because the body row supplies the prefix: "Level-3" becomes DRIVER_PRIORITY_3.
constexpr TextCode kLevels[] = {
    {"Level-0", "0"}, {"Level-1", "1"}, {"Level-2", "2"}, {"Level-3", "3"},
    {"Level-4", "4"}, {"Level-5", "5"}, {"Level-6", "6"}, {"Level-7", "7"},
};

// CLRMOD's four choices take bits 2 and 3; a third bit would be CKSEL's bit 4, so that an edit of
// either field changed the other.
constexpr int kClrmodWidth = 2;

constexpr const char* kPrsHelp = "Prescaler value for the counter clock : TCLK = CLK_IN / PRS(1~1024)";

// Rows the CDev_TQ8D406 table takes "as in the TQ4D tables".
constexpr PropDesc kModeRow =
    Choice(kMode, "MODE", kFieldChoice, {0, 0, 2}, {0, 4}, kModes, "Timer operation mode control");
constexpr PropDesc kStartlvlRow =
    Choice(kStartlvl, "STARTLVL", kFieldChoice, {0, 7, 1}, {0, 2}, kStartLevels, "Starting output value");
// DerivePeriods, CheckTimers and PrescalerDivides all look this row up by its id, so every timer
// table must contain it. With TEN off the derived clock is 0 and the period shows as "inf" or
// "nan".
constexpr PropDesc kTenRow = Choice(kTen, "TEN", kFieldChoice, {1, 2, 1}, {0, 2}, kOnOff, "Enable Timer");
// The width of 0 takes the whole word instead of a bit field, matching DerivePeriods, which
// divides by word 2 as it stands.
constexpr PropDesc kPrsRow = Number(kPrs, "PRS", kFieldInt, {kPrescalerWord, 0, 0}, {1, 1024}, "%d", "%d", kPrsHelp);

// Both the id and the bit follow from k: T3SYNCB has id 67 and sits in word 9 at bit 23.
// SynchBlocks builds its conditions from the same sum, so the eight ids have to stay consecutive.
constexpr PropDesc SyncBit(int k, const char* name, const char* help)
{
    return Choice(kT0syncb + k, name, kFieldChoice, {9, 20 + k, 1}, {0, 2}, kOnOff, help);
}

// The 16-bit fields of the TQ4D tables accept 0 to 65534.
constexpr PropDesc kFieldsTQ4D25xRows[] = {
    Group("Timer CR1 reg."),
    kModeRow,
    Choice(kClrmod, "CLRMOD", kFieldChoice, {0, 2, kClrmodWidth}, {0, 4}, kClrmodTq4d, "Clear mode selection in capture mode"),
    Choice(kCksel, "CKSEL", kFieldChoice, {0, 4, 3}, {0, 6}, kCkselTq4d, "Counter clock source selection"),
    Choice(kExt0Src, "EXT0 Clock source", kFieldChoice, {10, 8, 3}, {0, 6}, kExt0Sources, "Timer clock source"),
    Number(kExt0Prs, "EXT0 Clock prescaler", kFieldInt, {10, 0, 8}, {0, 255}, "%d", "%d", "Timer clock prescaler"),
    kStartlvlRow,
    Choice(kAdctrgen, "ADCTRGEN", kFieldChoice, {0, 8, 1}, {0, 2}, kAdcTrig, "Use the timer as an ADC trigger sourcet"),
    Choice(kIosel, "IOSEL", kFieldChoice, {0, 11, 1}, {0, 2}, kIoSel, "TnIO pin configuration"),
    Choice(kOutpol, "OUTPOL", kFieldChoice, {0, 12, 1}, {0, 2}, kOutPol, "Timer output polarity"),
    Choice(kUao, "UAO", kFieldChoice, {0, 13, 1}, {0, 2}, kUaoTexts, "GRA/GRB update mode selection"),
    Choice(kTrgmod, "TRGMOD", kFieldChoice, {0, 14, 2}, {0, 3}, kTrgmodTq4d, "ADC trigger mode selection"),
    Group("Timer CR2 reg."),
    kTenRow,
    Group("Prescaler reg."),
    kPrsRow,
    Group("General reg."),
    Number(kPeriodClk, "Period(clock)", kFieldInt, {4, 0, 16}, {0, 65535}, "%d", "%d", "Timer period value in clock"),
    Number(kDutyClk, "Duty(clock)", kFieldInt, {3, 0, 16}, {0, 65535}, "%d", "%d", "Timer duty value in clock"),
    Number(kPeriodMs, "Period(ms)", kFieldDoubleGrey, {11, 0, 0}, {0, 1000000}, "%.3lf", "%lf", "Timer Interval period"),
    Group("Trigger point reg."),
    Number(kTrgpnt, "TRGPNT", kFieldInt, {8, 0, 16}, {0, 65535}, "%d", "%d", "Timer general register A"),
    Group("Interrupt enable"),
    Choice(kMaie, "MAIE", kFieldChoiceIrq, {7, 2, 1}, {0, 2}, kZeroOne, "GRA match interrupt"),
    Choice(kMbie, "MBIE", kFieldChoiceIrq, {7, 1, 1}, {0, 2}, kZeroOne, "GRB match interrupt"),
    Choice(kOvie, "OVIE", kFieldChoiceIrq, {7, 0, 1}, {0, 2}, kZeroOne, "Counter overflow interrupt"),
    Number(kIrqPrio, "IRQ Priority", kFieldInt, {12, 0, 4}, {0, 16}, "%d", "%d", "Timer Interrupt Priority(0..15)"),
    Group("Timer sync configuration reg."),
    Number(kSyncdly, "SYNCDLY", kFieldInt, {9, 0, 16}, {0, 65535}, "%d", "%d",
           "Start delay count value between synchronized timers"),
    Choice(kCsync, "CSYNC", kFieldChoice, {9, 16, 1}, {0, 2}, kSyncClear, "Synchronize the clear counter with another timer"),
    Choice(kSsync, "SSYNC", kFieldChoice, {9, 17, 1}, {0, 2}, kSyncStart, "Synchronize the start counter with another timer"),
    SyncBit(0, "T0SYNCB", "Synchronize the counter with T0"),
    SyncBit(1, "T1SYNCB", "Synchronize the counter with T1"),
    SyncBit(2, "T2SYNCB", "Synchronize the counter with T2"),
    SyncBit(3, "T3SYNCB", "Synchronize the counter with T3"),
    SyncBit(4, "T4SYNCB", "Synchronize the counter with T4"),
    SyncBit(5, "T5SYNCB", "Synchronize the counter with T5"),
    SyncBit(6, "T6SYNCB", "Synchronize the counter with T6"),
    SyncBit(7, "T7SYNCB", "Synchronize the counter with T7"),
    EndOfTable(),
};

// TQ4D20x: no EXT0 rows, "Period(ms)" in value 10, "IRQ Priority" in word 11, and the interrupt
// and sync choices coded "DISABLE"/"ENABLE".
constexpr RowEdit<PropDesc> kTQ4D20xEdits[] = {
    Drop<PropDesc>(ById(kExt0Src)),
    Drop<PropDesc>(ById(kExt0Prs)),
    Replace(ById(kPeriodMs), Number(kPeriodMs, "Period(ms)", kFieldDoubleGrey, {10, 0, 0}, {0, 1000000}, "%.3lf",
                                    "%lf", "Timer Interval period")),
    Replace(ById(kIrqPrio), Number(kIrqPrio, "IRQ Priority", kFieldInt, {11, 0, 4}, {0, 16}, "%d", "%d",
                                   "Timer Interrupt Priority(0..15)")),
    Replace(ById(kMaie), Choice(kMaie, "MAIE", kFieldChoiceIrq, {7, 2, 1}, {0, 2}, kOnOff, "GRA match interrupt")),
    Replace(ById(kMbie), Choice(kMbie, "MBIE", kFieldChoiceIrq, {7, 1, 1}, {0, 2}, kOnOff, "GRB match interrupt")),
    Replace(ById(kOvie), Choice(kOvie, "OVIE", kFieldChoiceIrq, {7, 0, 1}, {0, 2}, kOnOff, "Counter overflow interrupt")),
    Replace(ById(kCsync), Choice(kCsync, "CSYNC", kFieldChoice, {9, 16, 1}, {0, 2}, kOnOff,
                                 "Synchronize the clear counter with another timer")),
    Replace(ById(kSsync), Choice(kSsync, "SSYNC", kFieldChoice, {9, 17, 1}, {0, 2}, kOnOff,
                                 "Synchronize the start counter with another timer")),
};
// EditedSize works out the row count first, since the two dropped EXT0 rows make this table
// shorter than its base and the size of the result must be a compile-time constant. The base table
// is left as it is for TQ4D25x and TQ4D35x. The edits find their rows by id, so rows may move in
// the base, but an id used in an edit has to remain there.
constexpr auto kFieldsTQ4D20xRows =
    Edited<EditedSize(kFieldsTQ4D25xRows, kTQ4D20xEdits)>(kFieldsTQ4D25xRows, kTQ4D20xEdits);

// The 16-bit fields of CDev_TQ8D406 accept 0 to 65535.
constexpr PropDesc kFieldsTQ8D406Rows[] = {
    Group("Timer CR1 reg."),
    kModeRow,
    Choice(kClrmod, "CLRMOD", kFieldChoice, {0, 2, kClrmodWidth}, {0, 4}, kClrmodTq8d406, "Clear mode selection in capture mode"),
    Choice(kCksel, "CKSEL", kFieldChoice, {0, 4, 3}, {0, 6}, kCkselTq8d406, "Counter clock source selection"),
    kStartlvlRow,
    Choice(kAdctrgen, "ADCTRGEN", kFieldChoice, {0, 8, 1}, {0, 2}, kAdcTrig, "Use the timer as an ADC trigger source"),
    Choice(kTrgmod, "TRGMOD", kFieldChoice, {0, 14, 2}, {0, 3}, kTrgmodTq8d406, "ADC trigger mode selection"),
    Group("Timer CR2 reg."),
    kTenRow,
    Group("Prescaler reg."),
    kPrsRow,
    Group("General reg."),
    Number(kPeriodClk, "Period(clock)", kFieldInt, {4, 0, 16}, {0, 65536}, "%d", "%d", "Timer period value in clock"),
    Number(kDutyClk, "Duty(clock)", kFieldInt, {3, 0, 16}, {0, 65536}, "%d", "%d", "Timer duty value in clock"),
    Number(kPeriodMs, "Period(ms)", kFieldDoubleGrey, {10, 0, 0}, {0, 1000000}, "%.3lf", "%lf", "Timer Interval period"),
    Group("Trigger point reg."),
    Number(kTrgpnt, "TRGPNT", kFieldInt, {8, 0, 16}, {0, 65536}, "%d", "%d", "Timer general register A"),
    Group("Interrupt enable"),
    Choice(kPwmEvent, "PWM event", kFieldChoiceIrq, {7, 0, 2}, {0, 4}, kPwmEvents, "PWM interrupt event"),
    Choice(kIrqPrio, "Intr. Priority", kFieldChoice, {11, 0, 3}, {0, 8}, kLevels, "Timer Interrupt Priority"),
    EndOfTable(),
};

// ---- Code tables -------------------------------------------------------------------------------

// Condition B (kinds 21 and 22), which the sync and event rows nest inside condition A.
constexpr CodeLine OpenB(int id, int lo, int hi) { return Line(kCodeOpenB, lo, hi, id, nullptr); }
// Ends condition B alone and therefore needs no field id; the mode condition A around it stays in
// force for the rows that follow.
constexpr CodeLine CloseB() { return Line(kCodeCloseB, 0, 0, 0, nullptr); }

// Rows 0 to 9 of both TQ4D bodies.
constexpr CodeLine kBodyHead[] = {
    Write("struct timer_cfg cfg;"),
    Write(""),
    ChoiceLine(kMode, "cfg.mode = %s;"),
    ChoiceLine(kCksel, "cfg.clk_sel = %s;"),
    IntLine(kPrs, "cfg.prescaler = %d - 1;"),
    ChoiceLine(kAdctrgen, "cfg.adc_trig = %s;"),
    IntLine(kIrqPrio, "cfg.irq_prio = %d;"),
    Write(""),
    Write("HAL_TIMER_Init(TIMER_ID_$i, &cfg, TIMER$i_IRQ_Callback, NULL);\t\t // timer setting"),
    Write(""),
};
// Rows 10 to 16.
constexpr CodeLine kBodySetClock[] = {
    Write("+\tHAL_TIMER_SetClock(TIMER_ID_$i, "),
    ChoiceLine(kCksel, "+%s, "),
    IntLine(kPrs, "+%d, "),
    ChoiceLine(kExt0Src, "+%s, "),
    IntLine(kExt0Prs, "+%d "),
    Write("+ ); // timer clock\n"),
    Write(""),
};
// The rows after it are written only while MODE is 0. The mode conditions are arrays of a single
// row so that Join can place them between the larger pieces, and both TQ4D bodies reuse them.
constexpr CodeLine kOpenPeriodic[] = {Open(kMode, 0, 0)};
// In the TQ4D bodies PWM is mode 1 alone. CDev_TQ8D406 differs: its condition spans 1 to 2 and
// starts one-shot timers through the PWM call too.
constexpr CodeLine kOpenPwm[] = {Open(kMode, 1, 1)};
constexpr CodeLine kOpenOneShot[] = {Open(kMode, 2, 2)};
constexpr CodeLine kOpenCapture[] = {Open(kMode, 3, 3)};
// One closing row serves all four modes, because each mode's opening row takes over from the one
// before it. It has to come after the capture rows, or whatever follows would depend on the mode.
constexpr CodeLine kCloseMode[] = {Close()};
// Shared by the periodic and one-shot modes, where MBIE enables the count match. The same field
// enables the period event in PWM mode and the GRB capture in capture mode, so its meaning depends
// on the piece that prints it.
constexpr CodeLine kMatchIrqs[] = {
    ChoiceLine(kMbie, "HAL_TIMER_SetIRQ(TIMER_ID_$i, TIMER_IRQ_COUNT_MATCH, %s); "),
    ChoiceLine(kOvie, "HAL_TIMER_SetIRQ(TIMER_ID_$i, TIMER_IRQ_OVERFLOW, %s); "),
};
// Used for periodic and one-shot timers in both TQ4D bodies; the count handed over is
// "Period(clock)", without any correction.
constexpr CodeLine kStart[] = {IntLine(kPeriodClk, "HAL_TIMER_Start(TIMER_ID_$i, %d); // timer start")};
// In PWM mode MAIE stands for the duty event and MBIE for the period event. kStartPwm tests the
// same two fields when it adds the event flags to the start call.
constexpr CodeLine kPwmIrqs[] = {
    ChoiceLine(kMaie, "HAL_TIMER_SetIRQ(TIMER_ID_$i, TIMER_IRQ_PWM_DUTY, %s); "),
    ChoiceLine(kMbie, "HAL_TIMER_SetIRQ(TIMER_ID_$i, TIMER_IRQ_PWM_PERIOD, %s); "),
    ChoiceLine(kOvie, "HAL_TIMER_SetIRQ(TIMER_ID_$i, TIMER_IRQ_OVERFLOW, %s); "),
};

// Rows 25 to 88: one block per timer k that this one may be synchronised with.
constexpr const char* kSynchCalls[8] = {
    "+\tHAL_TIMER_EnableSynch(TIMER_ID_0, TIMER_ID_$i, ", "+\tHAL_TIMER_EnableSynch(TIMER_ID_1, TIMER_ID_$i, ",
    "+\tHAL_TIMER_EnableSynch(TIMER_ID_2, TIMER_ID_$i, ", "+\tHAL_TIMER_EnableSynch(TIMER_ID_3, TIMER_ID_$i, ",
    "+\tHAL_TIMER_EnableSynch(TIMER_ID_4, TIMER_ID_$i, ", "+\tHAL_TIMER_EnableSynch(TIMER_ID_5, TIMER_ID_$i, ",
    "+\tHAL_TIMER_EnableSynch(TIMER_ID_6, TIMER_ID_$i, ", "+\tHAL_TIMER_EnableSynch(TIMER_ID_7, TIMER_ID_$i, ",
};
// Builds the sync rows at compile time, so that eight nearly equal blocks need not be kept in step
// by hand. All of them lie inside the PWM condition of the body and are reached in no other mode.
constexpr std::array<CodeLine, 64> SynchBlocks()
{
    std::array<CodeLine, 64> out{};
    for (int k = 0; k < 8; ++k) {
        // The block is written only when T<k>SYNCB is 1. Its '+' rows join into one call: timer 3
        // with T0SYNCB set gets HAL_TIMER_EnableSynch(TIMER_ID_0, TIMER_ID_3, followed by the
        // start choice, the clear choice and the delay. $i already stands for this timer, so the
        // number of the other one has to be spelled out in kSynchCalls.
        const CodeLine block[8] = {
            OpenB(kT0syncb + k, 1, 1),
            Write(""),
            Write(kSynchCalls[k]),
            ChoiceLine(kSsync, "+%s, "),
            ChoiceLine(kCsync, "+%s, "),
            IntLine(kSyncdly, "+%d "),
            Write("+ ); // timer enable sync\n"),
            CloseB(),
        };
        // Row r of block k lands at k * 8 + r, so row 3 of timer 2 is element 19 and the last row
        // of timer 7 is element 63, the end of the array.
        for (int r = 0; r < 8; ++r)
            out[static_cast<std::size_t>(k * 8 + r)] = block[r];
    }
    return out;
}
// A named constant, because Join needs the finished rows as an array like the other pieces.
constexpr std::array<CodeLine, 64> kSynch = SynchBlocks();

// Row 89 of the TQ4D25x body. It separates the sync calls from the start call and is written in
// PWM mode even when no sync bit is set.
constexpr CodeLine kBlankLine[] = {Write("")};
// Rows 90 to 99.
constexpr CodeLine kStartPwm[] = {
    Write("+\tHAL_TIMER_StartPWM(TIMER_ID_$i, "),
    ChoiceLine(kStartlvl, "+%s, "),
    IntLine(kDutyClk, "+%d, "),
    IntLine(kPeriodClk, "+%d, 0"),
    OpenB(kMaie, 1, 1),
    Write("+ | TIMER_EVENT_PWM_DUTY"),
    OpenB(kMbie, 1, 1),
    Write("+ | TIMER_EVNET_PWM_PERIOD"),
    CloseB(),
    Write("+ ); // timer start\n"),
};
// In capture mode MAIE and MBIE enable the two capture registers, GRA and GRB, whose events
// kCallbackTQ4D tests.
constexpr CodeLine kCaptureIrqs[] = {
    ChoiceLine(kMaie, "HAL_TIMER_SetIRQ(TIMER_ID_$i, TIMER_IRQ_CAPTURE_GRA, %s); "),
    ChoiceLine(kMbie, "HAL_TIMER_SetIRQ(TIMER_ID_$i, TIMER_IRQ_CAPTURE_GRB, %s); "),
    ChoiceLine(kOvie, "HAL_TIMER_SetIRQ(TIMER_ID_$i, TIMER_IRQ_OVERFLOW, %s); "),
};
// The one place where the TQ4D bodies use CLRMOD, so the field has no effect on the generated code
// in the other modes.
constexpr CodeLine kStartCapture[] = {ChoiceLine(kClrmod, "HAL_TIMER_StartCapture(TIMER_ID_$i, %s); // timer start")};

// 110 rows and the end row.
constexpr auto kBodyTQ4D25xRows =
    Join(kBodyHead, kBodySetClock,                               // 0 .. 16
         kOpenPeriodic, kMatchIrqs, kStart,                      // 17 .. 20
         kOpenPwm, kPwmIrqs, kSynch, kBlankLine, kStartPwm,      // 21 .. 99
         kOpenOneShot, kMatchIrqs, kStart,                       // 100 .. 103
         kOpenCapture, kCaptureIrqs, kStartCapture, kCloseMode); // 104 .. 109
// The pieces add up to 110 rows: 17 before the modes, 4 for periodic, 79 for PWM, 4 for one-shot
// and 6 for capture with the closing row. Join adds the end row, which makes 111. A row added to a
// piece fails here, a reminder that the row numbers in the comments have moved too.
static_assert(kBodyTQ4D25xRows.size() == 111);

// 28 rows and the end row: the TQ4D25x body without the clock, interrupt and sync rows.
constexpr auto kBodyTQ4D20xRows =
    Join(kBodyHead,                                   // 0 .. 9
         kOpenPeriodic, kStart,                       // 10, 11
         kOpenPwm, kStartPwm,                         // 12 .. 22
         kOpenOneShot, kStart,                        // 23, 24
         kOpenCapture, kStartCapture, kCloseMode);    // 25 .. 27
// Counted the same way: 10 head rows, 2 for periodic, 11 for PWM, 2 for one-shot and 3 for capture
// with the closing row make 28, plus the end row. A change to a shared piece such as kBodyHead
// trips both assertions.
static_assert(kBodyTQ4D20xRows.size() == 29);

// The prototype comes first because HAL_TIMER_Init names the handler, whose definition
// kHandlerTQ8D406Rows writes only after this function. Several rows supply the prefix of a name
// whose ending is the field's code, so these rows and the CDev_TQ8D406 choice lists have to change
// together. The trigger rows are written only with ADCTRGEN enabled, and before the timer starts.
constexpr CodeLine kBodyTQ8D406Rows[] = {
    Write("void app_timer$i_irq_handler(uint32_t event, void *context);\n"),
    Write("struct timer_cfg cfg;\n"),
    Write("/* Initialize Timer */"),
    ChoiceLine(kMode, "cfg.mode = %s;"),
    ChoiceLine(kCksel, "cfg.clk_sel = TIMER_CLK_%s;"),
    IntLine(kPrs, "cfg.prescaler = %d - 1;"),                                     // 5
    ChoiceLine(kAdctrgen, "cfg.adc_trig = %s;"),
    ChoiceLine(kIrqPrio, "cfg.irq_prio = DRIVER_PRIORITY_%s;"),
    Write(""),
    Write("HAL_TIMER_Init(TIMER_ID_$i, &cfg, app_timer$i_irq_handler, NULL);"),
    Open(kAdctrgen, 1, 1),                                                        // 10
    ChoiceLine(kTrgmod, "TIMER$i->CR1 |= %s"),
    IntLine(kTrgpnt, "TIMER$i->TRGPNT = 0x%X;"),
    Close(),
    Write(""),
    Write("/* Start Timer */"),                                                   // 15
    Open(kMode, 0, 0),
    IntLine(kDutyClk, "HAL_TIMER_Start(TIMER_ID_$i, %d);"),
    Open(kMode, 1, 2),
    ChoiceLine(kStartlvl, "+\tHAL_TIMER_StartPWM(TIMER_ID_$i, %s, "),
    IntLine(kDutyClk, "+%d, "),                                                   // 20
    IntLine(kPeriodClk, "+%d, "),
    ChoiceLine(kPwmEvent, "+%s);\n"),
    Open(kMode, 3, 3),
    ChoiceLine(kStartlvl, "HAL_TIMER_StartCapture(TIMER_ID_$i, %s, "),
    ChoiceLine(kClrmod, "+TIMER_CAPTURE_CLEAR_%s\n);"),                           // 25
    EndOfCode(),
};

// Run after the Init function, with the same mode ranges as the body: modes 1 and 2 share the PWM
// events. Only the branch of the chosen mode is written, so changing MODE and generating again
// gives a different handler. Its name and parameters must match the prototype in row 0 of the
// body.
constexpr CodeLine kHandlerTQ8D406Rows[] = {
    Write("-void app_timer$i_irq_handler(uint32_t event, void *context)\n{"),
    Open(kMode, 0, 0),
    Write("if (event & TIMER_EVENT_COUNT_MATCH)"),
    Write("{"),
    Write("\t/* Timer counter match event */"),
    Write("}"),                                                                   // 5
    Open(kMode, 1, 2, "/* PWM irq handler */"),
    Write("if (event & TIMER_EVENT_PWM_DUTY)"),
    Write("{"),
    Write("\t/* PWM Duty Match event */"),
    Write(""),                                                                    // 10
    Write("}"),
    Write(""),
    Write("if (event & TIMER_EVNET_PWM_PERIOD)"),
    Write("{"),
    Write("\t/* PWM Period Match event */"),                                      // 15
    Write(""),
    Write("}"),
    Open(kMode, 3, 3),
    Write("uint32_t count;"),  // the captured count both capture reads fill
    Write(""),
    Write("if (event & TIMER_EVENT_CAPTURE_GRA)"),
    Write("{"),                                                                   // 22
    Write("\t/* Timer Capture A event */"),
    Write("\tHAL_TIMER_GetCaptureCount(TIMER_ID_$i, &count, TIMER_CAPTURE_REG_GRA);"),
    Write(""),
    Write("}"),
    Write(""),                                                                    // 27
    Write("if (event & TIMER_EVENT_CAPTURE_GRB)"),
    Write("{"),
    Write("\t/* Timer Capture B event */"),
    Write("\tHAL_TIMER_GetCaptureCount(TIMER_ID_$i, &count, TIMER_CAPTURE_REG_GRB);"),
    Write(""),                                                                    // 32
    Write("}"),
    Close(),
    Write("-}"),
    EndOfCode(),
};

// The name has to match the callback that kBodyHead passes to HAL_TIMER_Init. Unlike the
// CDev_TQ8D406 handler, this text does not depend on the mode: it tests the count match and both
// captures for every timer, and only $i is filled in.
constexpr const char* kCallbackTQ4D =
    "static void TIMER$i_IRQ_Callback(uint32_t event, void* context)\n{\n\tif (event & TIMER_EVENT_COUNT_MATCH)\n\t{\n"
    "\t\t//TO DO: Add your code here.\n\n\t}\n\tif (event & TIMER_EVENT_CAPTURE_GRA)\n\t{\n"
    "\t\t//TO DO: Add your code here.\n\t\t//HAL_TIMER_GetCaptureCount(TIMER_ID_0, &count, TIMER_CAPTURE_REG_GRA);\n\n"
    "\t}\n\n\tif (event & TIMER_EVENT_CAPTURE_GRB)\n\t{\n\t\t//TO DO: Add your code here.\n"
    "\t\t//HAL_TIMER_GetCaptureCount(TIMER_ID_0, &count, TIMER_CAPTURE_REG_GRB);\n\n\t}\n}\n";

}  // namespace

// ---- What the page's items take -----------------------------------------------------------------

// "PRS" divides the counter clock of a started timer (TEN) that is not counted from its TnIO pin.
bool PrescalerDivides(const ItemPlace& p)
{
    // The table is taken from the block's own kind, since all four timer kinds share kItems but
    // not the same field table.
    const PropDesc* fields = p.blocks->kind->fields;
    // The same two conditions that make a timer "started" in CheckTimers. With TEN on and CKSEL 0
    // the prescaler is in force; with CKSEL 5 it is not, so a prescaler of 0 does not matter
    // there.
    return CDev_Parent::GetFieldValue(*p.block, fields, kTen) != 0 &&
           CDev_Parent::RawValue(*p.block, *CDev_Parent::FindField(fields, kCksel)) != 5;
}

// The page's numbers are counts, but for the prescaler, a divisor 0 of which (a new project's)
// divides the counter clock into nothing.
constexpr ItemSpec kItems[] = {
    {.group = "Prescaler reg.", .item = "PRS", .takes = WholeFrom(1, 1024), .quantity = Quantity::Divisor,
     .askedWord = kPrescalerWord, .inForce = PrescalerDivides},
};

// The TQ4D families write the callback template after each function, CDev_TQ8D406 runs its
// handler table there.
constinit const Kind kTimerTq4d35{.fields = kFieldsTQ4D25xRows, .items = kItems, .check = CheckTq4d35,
                                  .derive = DeriveTq4d35, .generate = GenerateTq4d35,
                                  .body = kBodyTQ4D25xRows.data(), .callback = kCallbackTQ4D};
// Same tables as TQ4D35x, yet a record of its own: "EXT0(MCCR3)" takes clock items 4 and 5 here
// but 2 and 3 there, so the recompute and the check must be those of this family.
constinit const Kind kTimerTq4d25{.fields = kFieldsTQ4D25xRows, .items = kItems, .check = CheckTq4d25,
                                  .derive = DeriveTq4d25, .generate = GenerateTq4d25,
                                  .body = kBodyTQ4D25xRows.data(), .callback = kCallbackTQ4D};
// data() is needed because the edited field table is an array object, while the record holds a
// plain pointer to its first row. The end row that came over from the base table marks where it
// stops.
constinit const Kind kTimerTq4d20{.fields = kFieldsTQ4D20xRows.data(), .items = kItems, .check = CheckTq4d20,
                                  .derive = DeriveTq4d20, .generate = GenerateTq4d20,
                                  .body = kBodyTQ4D20xRows.data(), .callback = kCallbackTQ4D};
// The only one of the four that sets .handler instead of .callback. GenerateTq8d406 passes this
// record on by name, so the body and handler tables it writes from are the ones set here.
constinit const Kind kTimerTq8d406{.fields = kFieldsTQ8D406Rows, .items = kItems, .check = CheckTq8d406,
                                   .derive = DeriveTq8d406, .generate = GenerateTq8d406,
                                   .body = kBodyTQ8D406Rows, .handler = kHandlerTQ8D406Rows};
