// TIMER1n of the TQ6B50x variant. Block: word 0 control (bit 14 external clock, 12-13 mode,
// 11 ECn edge, 8 start low, 6-7 capture edge, 5 match and 4 capture interrupt), word 1 and
// word 2 the period and duty counts, word 4 the divisor; value[1] period and value[2] duty in
// ms, value[4] the timer clock in Hz.
#include "kinds/timer1n_tq6b50/Timer1nTq6b50.h"

#include <string>

#include "frame/FamilyFrame.h"
#include "kinds/shared_tq6b50/TimerParts.h"

using namespace pages;
using namespace tq6b50;

namespace {

// Backs the property page of a timer block and writes the C init function for it. Change puts an
// edit into the words of the RegImage, Derive turns PCLK and the divisor into the timer clock and
// fits the times to it, and Refresh brings the page up to date. Generate reads the same words and
// picks an emitter by the mode field. The two exported records run on the same code and differ in
// a Timer1nForm, a template argument that holds the divisor help and the handler text.
constexpr int kCtrl = kTimerCtrl, kDivisor = kTimerDivisor;

// The position in the list is the value of the external clock bit, so Build passes the bit as the
// selection. The null ends the list.
constexpr const char* kClockSources[] = {"PCLK/divisor", "Ext.(ECn)", nullptr};

// What the families' timers differ in.
struct Timer1nForm {
    const char* divisorHelp;
    const char* handler;
};

template <const Timer1nForm* F>
bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t w = b.word[kCtrl];
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.Choice("Clock source", kClockSources, Field(w, kTimerExtClockBit, 1), "Select Timer clock source");
    AddTimerModeItems(page, w);
    AddTimerOutputItems(page, w);
    AddTimerTimeGroups(page);
    page.Group("Prescaler reg.");
    AddTimerDivisorItems(page, "PCLK divisor", "0", F->divisorHelp);
    return true;
}

// Tried after the shared kTimerEdits. The group and item texts have to match those Build gives the
// page, or the edit finds no row and is dropped.
constexpr EditRow kEdits[] = {
    {"Control reg.", "Clock source", EditAction::Field, kCtrl, kTimerExtClockBit, 1},
    {"Prescaler reg.", "PCLK divisor", EditAction::Divisor, kDivisor},
};

// kEdits is tried when the shared rows report no match. An edit that matches neither table leaves
// the block as it was and still returns true.
bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    if (!ApplyEditRows(kTimerEdits, b, e))
        ApplyEditRows(kEdits, b, e);
    return true;
}

bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    RefreshTimerPage(grid, b, kDivisor);
    return true;
}

// An external clock keeps the shown frequency; a divisor below 1 (0 in a timer never edited,
// taken as signed) gives no clock rather than a division by zero, so its times show "Error"
// until it is set.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        // Stays 0 for an external clock, whose frequency is not known here, so FitTimerTimes below
        // then gets no clock to count with.
        double f = 0;
        if (!Bit(b.word[kCtrl], kTimerExtClockBit)) {
            f = PrescaledClock(pclk, b.word[kDivisor]);
            // Stored in this branch alone, which is what keeps the last frequency in place while
            // the source is external. PCLK at 48 MHz with a divisor of 48 gives 1000000.
            b.value[kTimerClock] = f;
        }
        FitTimerTimes(b, 16, {}, f);
    }
}

// TQ6W90x's text ends with a line end of its own, which leaves an empty line after it.
#define TIMER1N_HANDLER                                                     \
    "void TIMER1$i_Handler(void)\n"                                     \
    "{\n"                                                               \
    "\tTIMER1n_Type *p = (TIMER1n_Type*)TIMER1$i;\n"                    \
    "\tint32_t    status;\n"                                            \
    "\t\n"                                                              \
    "\tstatus = T1nMaInt_GetFg(p);\n"                                   \
    "\tif (status == 1)\n"                                              \
    "\t{\n"                                                             \
    "\t\t//TO DO: Add your code from here.\n"                           \
    "\t\t\n"                                                            \
    "\t\tT1nMaInt_ClrFg(p);\n"                                          \
    "\t}\n"                                                             \
    "}"
// Both constants must stand before the macro is undefined. Adjacent literals join, so the second
// text is the first plus one line end.
constexpr const char* kHandler = TIMER1N_HANDLER;
constexpr const char* kHandlerLineEnd = TIMER1N_HANDLER "\n";
#undef TIMER1N_HANDLER

// Two bits select the name, so four entries keep the index in range; 3 gives the falling edge just
// as 0 does.
constexpr const char* kCaptureEdgeNames[] = {"TIMER1n_FALLING_EGDE", "TIMER1n_RISING_EGDE", "TIMER1n_BOTH_EGDE",
                                             "TIMER1n_FALLING_EGDE"};

const char* GetTimer1ClockName(const RegImage& b)
{
    return Bit(b.word[kCtrl], kTimerExtClockBit) ? "TIMER1n_ECn" : "TIMER1n_PCLK";
}

const char* StartLevel(const RegImage& b)
{
    return Bit(b.word[kCtrl], kTimerStartLowBit) ? "TIMER1n_START_LOW" : "TIMER1n_START_HIGH";
}

// The lines every mode's configuration begins with.
void EmitHead(FamilyFrame& f, const RegImage& b, const char* type)
{
    f.WritePeriLine("%s TIMER1n_Config;", type);
    f.WritePeriLine("");
    // Has to come after the declaration and before the field lines, which it would otherwise wipe.
    // Fields that a mode does not write stay 0 in the generated code.
    f.WritePeriLine("memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));");
    f.WritePeriLine("TIMER1n_Config.CkSel = %s;", GetTimer1ClockName(b));
    // The divisor is written as it was typed and the subtraction is left to the generated code: 48
    // gives "Prescaler = 48 - 1;".
    f.WritePeriLine("TIMER1n_Config.Prescaler = %d - 1;", static_cast<std::int32_t>(b.word[kDivisor]));
    f.WritePeriLine("TIMER1n_Config.ADR = %d;", static_cast<std::int32_t>(b.word[kTimerPeriodCount]));
}

// Called after the field lines, since the generated call takes the address of the filled
// TIMER1n_Config.
void EmitInit(FamilyFrame& f, int n, const char* mode)
{
    f.WritePeriLine("HAL_TIMER1n_Init((TIMER1n_Type *)TIMER1%d, %s, &TIMER1n_Config);", n, mode);
}

void EmitTimer1Periodic(FamilyFrame& f, const RegImage& b, int n)
{
    EmitHead(f, b, "TIMER1n_PERIODICCFG_Type");
    f.WritePeriLine("TIMER1n_Config.StartLevel = %s;", StartLevel(b));
    EmitInit(f, n, "TIMER1n_PERIODIC_MODE");
}

void EmitTimer1Capture(FamilyFrame& f, const RegImage& b, int n)
{
    EmitHead(f, b, "TIMER1n_CAPTURECFG_Type");
    f.WritePeriLine("TIMER1n_Config.ClrMode = %s;", kCaptureEdgeNames[Field(b.word[kCtrl], 6, 2)]);
    EmitInit(f, n, "TIMER1n_CAPTURE_MODE");
    // Written before Generate adds the interrupt enables, so the generated code clears the capture
    // flag first.
    f.WritePeriLine("T1nCapInt_ClrFg(TIMER1%d);", n);
}

// One-shot and PWM: the B data and the start level.
void EmitPulse(FamilyFrame& f, const RegImage& b, int n, const char* type, const char* mode)
{
    EmitHead(f, b, type);
    f.WritePeriLine("TIMER1n_Config.BDR = %d;", static_cast<std::int32_t>(b.word[kTimerDutyCount]));
    f.WritePeriLine("TIMER1n_Config.StartLevel = %s;", StartLevel(b));
    EmitInit(f, n, mode);
}

void EmitTimer1OneShot(FamilyFrame& f, const RegImage& b, int n)
{
    EmitPulse(f, b, n, "TIMER1n_ONESHOTCFG_Type", "TIMER1n_ONESHOT_MODE");
}

void EmitTimer1Pwm(FamilyFrame& f, const RegImage& b, int n)
{
    EmitPulse(f, b, n, "TIMER1n_PWMCFG_Type", "TIMER1n_PWM_MODE");
}

// By timer mode.
constexpr void (*kEmitters[])(FamilyFrame&, const RegImage&, int) = {EmitTimer1Periodic, EmitTimer1Capture,
                                                                     EmitTimer1OneShot, EmitTimer1Pwm};

template <const Timer1nForm* F>
void Generate(FamilyFrame& family, const RegImage& b, int n)
{
    const std::uint32_t w = b.word[kCtrl];
    family.BeginInitFunction("Init_TIMER1%d", n);
    // Two bits give 0 to 3, which matches the four entries of kEmitters, so no range check is
    // needed. A control word of 0x3000 gives 3, the PWM emitter.
    kEmitters[Field(w, 12, 2)](family, b, n);

    const bool match = Bit(w, kTimerMatchIrqBit), capture = Bit(w, kTimerCaptureIrqBit);
    if (match || capture) {
        family.WritePeriLine("");
        if (match)
            family.WritePeriLine("HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER1%d, TIMER1n_INTCFG_MIE, ENABLE);", n);
        if (capture)
            family.WritePeriLine("HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER1%d, TIMER1n_INTCFG_CIE, ENABLE);", n);
        // Written once even when match and capture are both on, as they share the instance's name;
        // instance 2 gives "TIMER12".
        WriteNvicLines(family, "TIMER1" + std::to_string(n), 3);
    }
    // Clearing the counter and enabling the timer come last, so the generated code starts it with
    // the configuration and interrupts already set.
    family.WritePeriLine("TIMER1n_ClrCnt(TIMER1%d);", n);
    family.WritePeriLine("HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER1%d, ENABLE);", n);
    family.EndInitFunction("");
    // Same condition as the enable lines, so a handler is written just when an interrupt is
    // enabled. It follows EndInitFunction because it is a function of its own.
    if (match || capture)
        family.WriteHandlerTemplate(F->handler, n);
}

// The period is written in every mode, the duty in the pulse modes.
constexpr ItemSpec kItems[] = {
    TimerModeSpec(),
    TimerDivisorSpec("PCLK divisor", kDivisor),
    TimerPeriodSpec<TimerSlots{}, kAllTimerModes>(),
    TimerDutySpec<TimerSlots{}, kPulseModes>(),
};

template <const Timer1nForm* F>
constexpr Kind MakeTimer1n()
{
    // Build and Generate are instantiated per form, the rest is shared. The check is given
    // kDivisor, the same word Derive divides by.
    return Kind{.items = kItems, .build = Build<F>, .change = Change, .refresh = Refresh,
                .check = CheckTimerClock<kDivisor>, .derive = Derive, .generate = Generate<F>};
}

constexpr const char* kDivisorHelp = "Input divisor data(1~4096)";
// The forms need static storage and constant values, because their addresses are template
// arguments below.
constexpr Timer1nForm kTq6b50{kDivisorHelp, kHandler};
constexpr Timer1nForm kTq6w90{"Input divisor data", kHandlerLineEnd};

}  // namespace

// A const object at namespace scope has internal linkage by default; the extern declarations in
// the header are what make these records visible to other sources.
const Kind kTimer1nTq6b50 = MakeTimer1n<&kTq6b50>();
const Kind kTimer1nTq6w90 = MakeTimer1n<&kTq6w90>();
