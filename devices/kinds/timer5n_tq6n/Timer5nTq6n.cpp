// TIMER5n of the TQ6N families.
#include "kinds/timer5n_tq6n/Timer5nTq6n.h"

#include <string>

#include "frame/FamilyFrame.h"
#include "kinds/shared_tq6b50/TimerParts.h"

using namespace pages;
using namespace tq6b50;

namespace {

// Indexes into RegImage::word, not bit numbers. kInternalClock names a whole word that Derive
// compares with 0: 0 counts the 32768 Hz sub-oscillator, anything else PCLK.
constexpr int kCtrl = kTimerCtrl, kDivisor = kTimerDivisor, kInternalClock = 6;
// Bit positions in the control word. The three interrupt bits must stay adjacent with overflow
// lowest, because Generate tests them together as one three-bit field that starts at
// kOverflowIrqBit.
constexpr int kStartLowBit = 9, kMatchIrqBit = 7, kCaptureIrqBit = 6, kOverflowIrqBit = 5;
// The internal clock's first choice counts the sub-oscillator at this fixed rate.
constexpr double kXsoscHz = 32768.0;

// The position of a text is the field value it stands for, so "WDTRC" is 2. kInputSourceNames
// follows the same order and has to be changed along with it.
constexpr const char* kInputSources[] = {"External Input", "XSOSC", "WDTRC", nullptr};
// Same order as kInputPolarityNames: 0 falling, 1 rising, 2 both edges.
constexpr const char* kInputPolarities[] = {"Falling Edge", "Rising Edge", "Both Edge", nullptr};
constexpr const char* kClockSelections[] = {"Internal Prescaler clock", "External Clock", nullptr};
constexpr const char* kPauses[] = {"Continue Counting", "Temporary Pause", nullptr};

// Fills the page from the block and changes nothing in it. Each group and item text is also the
// key by which kEdits finds the field to store, so a text renamed here must be renamed there as
// well.
bool Build(FamilyFrame& family, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t w = b.word[kCtrl];
    PageBuilder page(grid);
    page.Group("Clock Control reg.");
    page.TwoState("Counter Clear Input", kPairDisableEnable, Bit(w, 20));
    page.Choice("Input Clock source", kInputSources, Field(w, 18, 2), "Select Timer clock input source");
    page.Choice("Input Polarity", kInputPolarities, Field(w, 16, 2), "Input Capture/Counter-Clear-Input Polarity Selection");
    page.TwoState("Operation Enable", kPairDisableEnable, Bit(w, 15));
    page.Choice("Clock Selection", kClockSelections, Field(w, kTimerExtClockBit, 1), "Input Clock Selection");
    page.Group("Mode Control reg.");
    AddTimerModeItems(page, w);
    // The bit means "start low", hence the negation: a control word of 0x200 shows Low, 0 shows
    // High. The LowFlag row in kEdits turns the choice back into the bit.
    page.TwoState("Initial output", kPairLowHigh, !Bit(w, kStartLowBit));
    page.Choice("Temporary Pause", kPauses, Field(w, 8, 1), "Counter Temporary Pause/Continue Counting");
    page.Group("Control reg.");
    page.TwoState("Match INT.", kPairDisableEnable, Bit(w, kMatchIrqBit));
    page.TwoState("Capture INT.", kPairDisableEnable, Bit(w, kCaptureIrqBit));
    page.TwoState("Overflow INT.", kPairDisableEnable, Bit(w, kOverflowIrqBit));
    AddTimerTimeGroups(page);
    page.Group("Prescaler reg.");
    // The label "divisor(1~256)" is repeated in kEdits and in kItems, and the three have to stay
    // identical for the edit and the range rule to reach this item.
    AddTimerDivisorItems(page, "divisor(1~256)", family.FormatLine("%d", static_cast<std::int32_t>(b.word[kDivisor])),
                         "Specifies Prescaler");
    return true;
}

// The divisor takes 1 to 4096 whatever its label says.
constexpr EditRow kEdits[] = {
    {"Clock Control reg.", "Counter Clear Input", EditAction::Field, kCtrl, 20, 1},
    {"Clock Control reg.", "Input Clock source", EditAction::Field, kCtrl, 18, 2},
    {"Clock Control reg.", "Input Polarity", EditAction::Field, kCtrl, 16, 2},
    {"Clock Control reg.", "Operation Enable", EditAction::Field, kCtrl, 15, 1},
    {"Clock Control reg.", "Clock Selection", EditAction::Field, kCtrl, kTimerExtClockBit, 1},
    {"Mode Control reg.", "Timer mode", EditAction::Field, kCtrl, 12, 2},
    {"Mode Control reg.", "ECn edge", EditAction::Field, kCtrl, 11, 1},
    {"Mode Control reg.", "Initial output", EditAction::LowFlag, kCtrl, kStartLowBit},
    {"Mode Control reg.", "Temporary Pause", EditAction::Field, kCtrl, 8, 1},
    {"Control reg.", "Match INT.", EditAction::Field, kCtrl, kMatchIrqBit, 1},
    {"Control reg.", "Capture INT.", EditAction::Field, kCtrl, kCaptureIrqBit, 1},
    {"Control reg.", "Overflow INT.", EditAction::Field, kCtrl, kOverflowIrqBit, 1},
    {"Data A reg.", "Period (ms)", EditAction::Time, kTimerPeriodRequest},
    {"Data B reg.", "PWM duty (ms)", EditAction::Time, kTimerDutyRequest},
    {"Prescaler reg.", "divisor(1~256)", EditAction::Divisor, kDivisor},
};

// Stores the edit in the register image only. The divided clock and the counts that depend on it
// are worked out afterwards by Derive.
bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    ApplyEditRows(kEdits, b, e);
    return true;
}

// The shared refresh has to be told which word holds the divisor, since the timer kinds keep it in
// different words: word 4 here, word 5 for TIMER4n.
bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    RefreshTimerPage(grid, b, kDivisor);
    return true;
}

// A divisor of 0 (never edited) gives no clock, so the times are kept negated.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // Read once before the loop, because PCLK belongs to the block spec and is the same for all
    // its instances.
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        // Stays 0 for an external clock, whose rate cannot be known here, so such a timer takes
        // the same path as one with no divisor. With the sub-oscillator and a divisor of 32 the
        // result is 32768 / 32 = 1024 Hz.
        double f = 0;
        if (!Bit(b.word[kCtrl], kTimerExtClockBit))
            f = PrescaledClock(b.word[kInternalClock] != 0 ? pclk : kXsoscHz, b.word[kDivisor]);
        b.value[kTimerClock] = f;
        // 32 is the width of this counter in bits, the limit for the counts that Generate later
        // writes as ADR and BDR.
        FitTimerTimes(b, 32, {}, f);
    }
}

// $i is replaced by the instance number, so TIMER50 gets TIMER50_Handler. Each flag is cleared
// inside its own branch, after the place for user code, so a flag that was not set is left alone.
constexpr const char* kHandler =
    "void TIMER5$i_Handler(void)\n{\n\tTIMER5n_Type *p = (TIMER5n_Type*)TIMER5$i;\n\tuint32_t status;\n\t\n"
    "\tstatus = HAL_TIMER5n_GetMatchInterrupt(p);\n\tif (status)\n\t{\n\t\t//TO DO: Add your code from here.\n\t\t\n"
    "\t\tHAL_TIMER5n_ClearMatchInterrupt(p);\n\t}\n\t\n"
    "\tstatus = HAL_TIMER5n_GetCaptureInterrupt(p);\n\tif (status)\n\t{\n\t\t//TO DO: Add your code from here.\n\t\t\n"
    "\t\tHAL_TIMER5n_ClearCaptureInterrupt(p);\n\t}\n}\n";

// Indexed by control bits 12-13. Four names cover all values of the field, so Generate needs no
// range test.
constexpr const char* kModeNames[] = {"TIMER5n_CR_T5nMS_IntervalMode", "TIMER5n_CR_T5nMS_CaptureMode",
                                      "TIMER5n_CR_T5nMS_OneShotMode", "TIMER5n_CR_T5nMS_PWMMode"};
// A stored 3 in the two-bit fields writes the first name.
constexpr const char* kInputSourceNames[] = {"TIMER5n_CR_T5nINSEL_ExtClock", "TIMER5n_CR_T5nINSEL_XSOSC",
                                             "TIMER5n_CR_T5nINSEL_WDTRC", "TIMER5n_CR_T5nINSEL_ExtClock"};
// Indexed by control bits 16-17 without a range test; the fourth entry keeps a stored 3 inside the
// array.
constexpr const char* kInputPolarityNames[] = {"TIMER5n_CR_T5nINPOL_FallingEdge", "TIMER5n_CR_T5nINPOL_RisingEdge",
                                               "TIMER5n_CR_T5nINPOL_BothEdge", "TIMER5n_CR_T5nINPOL_FallingEdge"};

// Tests the same bit as Derive, so the clock named in the generated code is the one the counts
// were fitted for.
const char* GetTimer5ClockName(const RegImage& b)
{
    return Bit(b.word[kCtrl], kTimerExtClockBit) ? "TIMER5n_CR_T5nCLK_ExtClock" : "TIMER5n_CR_T5nCLK_IntPrescaledClock";
}

// Writes the function in the order the hardware needs: fill the structure, initialise the timer,
// set up the interrupt and only then start it. The counts come from the block as Derive left them,
// so Derive has to run first.
void Generate(FamilyFrame& f, const RegImage& b, int n)
{
    const std::uint32_t w = b.word[kCtrl];
    f.BeginInitFunction("Init_TIMER5%d", n);
    f.WritePeriLine("TIMER5n_CFG_Type TIMER5n_Config;");
    f.WritePeriLine("");
    // Twice on purpose: the expected Init_TIMER5n clears the structure two times.
    f.WritePeriLine("memset((void*)&TIMER5n_Config, 0, sizeof(TIMER5n_Config));");
    f.WritePeriLine("memset((void*)&TIMER5n_Config, 0, sizeof(TIMER5n_Config));");
    f.WritePeriLine("TIMER5n_Config.T5nMS = %s;", kModeNames[Field(w, 12, 2)]);
    f.WritePeriLine("TIMER5n_Config.T5nCLK = %s;", GetTimer5ClockName(b));
    f.WritePeriLine("TIMER5n_Config.T5nECE = %s;", Bit(w, 11) ? "TIMER5n_CR_T5nECE_RisingEdge" : "TIMER5n_CR_T5nECE_FallingEdge");
    f.WritePeriLine("TIMER5n_Config.T5nINSEL = %s;", kInputSourceNames[Field(w, 18, 2)]);
    f.WritePeriLine("TIMER5n_Config.T5nINPOL = %s;", kInputPolarityNames[Field(w, 16, 2)]);
    f.WritePeriLine("TIMER5n_Config.T5nOPOL = %s;", Bit(w, kStartLowBit) ? "TIMER5n_CR_T5nOPOL_StartLow" : "TIMER5n_CR_T5nOPOL_StartHigh");
    // 32-bit counts, written unsigned.
    f.WritePeriLine("TIMER5n_Config.ADR = %u;", b.word[kTimerPeriodCount]);
    f.WritePeriLine("TIMER5n_Config.BDR = %u;", b.word[kTimerDutyCount]);
    // The subtraction is left in the generated text: a divisor of 32 gives "32 - 1", which keeps
    // the divisor readable there.
    f.WritePeriLine("TIMER5n_Config.Prescaler = %d - 1;", static_cast<std::int32_t>(b.word[kDivisor]));
    f.WritePeriLine("HAL_TIMER5n_Init((TIMER5n_Type *)TIMER5%d, &TIMER5n_Config);", n);
    f.WritePeriLine("");
    // Takes bits 5 to 7 in one go: overflow, capture and match. A control word with only 0x40 set
    // gives 2, so the capture interrupt alone is enough.
    const bool irq = Field(w, kOverflowIrqBit, 3) != 0;
    if (irq) {
        f.WritePeriLine("");
        WriteNvicLines(f, "TIMER5" + std::to_string(n), 7);
    }
    f.WritePeriLine("HAL_TIMER5n_Cmd((TIMER5n_Type *)TIMER5%d, ENABLE);", n);
    f.EndInitFunction("");
    // Same condition as the NVIC lines, so the handler appears exactly when its interrupt is set
    // up. It is a function of its own and must follow the end of the Init function.
    if (irq)
        f.WriteHandlerTemplate(kHandler, n);
}

// Every mode writes both counts. The divisor takes 1 to 4096, what its edit has always stored.
constexpr ItemSpec kItems[] = {
    TimerModeSpec(),
    TimerDivisorSpec("divisor(1~256)", kDivisor),
    TimerPeriodSpec<TimerSlots{}, kAllTimerModes>(),
    TimerDutySpec<TimerSlots{}, kAllTimerModes>(),
};

}  // namespace

const Kind kTimer5nTq6n{.items = kItems, .build = Build, .change = Change, .refresh = Refresh,
                       .check = CheckTimerClock<kDivisor>, .derive = Derive, .generate = Generate};
