// TIMER2n of the TQ6B50x variant. Block: word 0 control (bit 14 external clock, 12-13 mode,
// 11 ECn edge, 9-10 TIMER20 capture source, 8 start low, 6-7 capture edge, 5 match and 4
// capture interrupt), word 1 and word 2 the period and duty counts, word 4 the divisor, word 6
// the clock source choice; value[1] period and value[2] duty in ms, value[4] the clock in Hz.
#include "kinds/timer2n_tq6b50/Timer2nTq6b50.h"

#include <string>

#include "frame/FamilyFrame.h"
#include "kinds/shared_tq6b50/TimerParts.h"
#include "kinds/timer2n_tq6b50/Timer2nPage.h"

using namespace pages;
using namespace tq6b50;
using namespace timer2n_tq6b50;

namespace {

constexpr int kCtrl = kTimerCtrl, kDivisor = kTimerDivisor, kSource = kTimer2nSource;
// TIMER20 counts the sub-oscillator at this fixed rate, whatever the family's XSOSC setting.
constexpr double kXsoscHz = 32768.0;

constexpr const char* kCaptureSources[] = {"T20CAP", "XSOSC", "WDTRC", nullptr};
constexpr const char* kSources20[] = {"XSOSC", "PCLK", "EC20", nullptr};
constexpr Timer2nPageTexts kPage{kSources20, kCaptureSources};

using Page = Timer2nPageSteps<kPage>;

// TIMER20 on its source 0 counts the sub-oscillator; every other choice is PCLK.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    DeriveTimer2n(family.Blocks(blockSpec.id),
                  [pclk](int n, const RegImage& b) { return n == 0 && b.word[kSource] == 0 ? kXsoscHz : pclk; });
}

// TQ6W90x's text ends with a line end of its own, which leaves an empty line after it.
#define TIMER2N_HANDLER                                                     \
    "void TIMER2$i_Handler(void)\n"                                         \
    "{\n"                                                                   \
    "\tTIMER2n_Type *p = (TIMER2n_Type*)TIMER2$i;\tuint32_t status = HAL_TIMER2n_GetStatus(p);\n"\
    "\t\n"                                                                  \
    "\tif (status & TIMER2n_CR_MATCH_FLAG)\n"                               \
    "\t{\n"                                                                 \
    "\t\t//TO DO: Add your code from here.\n"                               \
    "\t\t\n"                                                                \
    "\t\tHAL_TIMER2n_ClearStatus(p, TIMER2n_CR_MATCH_FLAG);\n"              \
    "\t}\n"                                                                 \
    "\tif (status & TIMER2n_CR_CAPTURE_FLAG)\n"                             \
    "\t{\n"                                                                 \
    "\t\t//TO DO: Add your code from here.\n"                               \
    "\t\t\n"                                                                \
    "\t\tHAL_TIMER2n_ClearStatus(p, TIMER2n_CR_CAPTURE_FLAG);\n"            \
    "\t}\n"                                                                 \
    "}"
constexpr const char* kHandler = TIMER2N_HANDLER;
constexpr const char* kHandlerLineEnd = TIMER2N_HANDLER "\n";
#undef TIMER2N_HANDLER

constexpr const char* kCaptureEdgeNames[] = {"TIMER2n_FALLING_EGDE", "TIMER2n_RISING_EGDE", "TIMER2n_BOTH_EGDE",
                                             "TIMER2n_FALLING_EGDE"};
constexpr const char* kCaptureClockNames[] = {"TIMER2n_CAP_EXTERNAL_CLK", "TIMER2n_CAP_XSOSC_CLK",
                                              "TIMER2n_CAP_WDTRC_CLK", "TIMER2n_CAP_EXTERNAL_CLK"};

const char* GetTimer2ClockName(const RegImage& b)
{
    return Bit(b.word[kCtrl], kTimerExtClockBit) ? "TIMER2n_EXTERNAL_CLK" : "TIMER2n_INTERNAL_CLK";
}

// Also with EC20 chosen, when TIMER20 counts no internal clock.
const char* GetTimer2SourceName(const RegImage& b)
{
    return b.word[kSource] != 0 ? "TIMER2n_PCLK_CLK" : "TIMER2n_XSOSC_CLK";
}

// The lines every mode's configuration begins with.
void EmitHead(FamilyFrame& f, const RegImage& b, const char* type)
{
    f.WritePeriLine("%s TIMER2n_Config;", type);
    f.WritePeriLine("");
    f.WritePeriLine("memset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));");
    f.WritePeriLine("TIMER2n_Config.CkSel = %s;", GetTimer2ClockName(b));
    f.WritePeriLine("TIMER2n_Config.Prescaler = %d - 1;", static_cast<std::int32_t>(b.word[kDivisor]));
}

// The A data (and the B data of the pulse modes), a 32-bit count written unsigned, and the
// start level.
void EmitData(FamilyFrame& f, const RegImage& b, bool withB)
{
    f.WritePeriLine("TIMER2n_Config.ADR = %u;", b.word[kTimerPeriodCount]);
    if (withB)
        f.WritePeriLine("TIMER2n_Config.BDR = %u;", b.word[kTimerDutyCount]);
    f.WritePeriLine("TIMER2n_Config.StartLevel = %s;",
                    Bit(b.word[kCtrl], kTimerStartLowBit) ? "TIMER2n_START_LOW" : "TIMER2n_START_HIGH");
}

// TIMER20 alone selects its timer clock.
void EmitSource(FamilyFrame& f, const RegImage& b, int n)
{
    if (n == 0)
        f.WritePeriLine("TIMER2n_Config.TCLK_SEL = %s;", GetTimer2SourceName(b));
}

void EmitClearCapture(FamilyFrame& f, int n)
{
    f.WritePeriLine("HAL_TIMER2n_ClearStatus((TIMER2n_Type *)TIMER2%d, TIMER2n_CR_CAPTURE_FLAG);", n);
}

void EmitInit(FamilyFrame& f, int n, const char* mode)
{
    f.WritePeriLine("HAL_TIMER2n_Init((TIMER2n_Type *)TIMER2%d, %s, &TIMER2n_Config);", n, mode);
}

void EmitTimer2Periodic(FamilyFrame& f, const RegImage& b, int n)
{
    EmitHead(f, b, "TIMER2n_PERIODICCFG_Type");
    EmitData(f, b, false);
    EmitSource(f, b, n);
    EmitClearCapture(f, n);
    EmitInit(f, n, "TIMER2n_PERIODIC_MODE");
}

void EmitTimer2Capture(FamilyFrame& f, const RegImage& b, int n)
{
    const std::uint32_t w = b.word[kCtrl];
    EmitHead(f, b, "TIMER2n_CAPTURECFG_Type");
    f.WritePeriLine("TIMER2n_Config.ClrMode = %s;", kCaptureEdgeNames[Field(w, 6, 2)]);
    if (n == 0)
        f.WritePeriLine("TIMER2n_Config.CAPCkSel = %s;", kCaptureClockNames[Field(w, 9, 2)]);
    EmitSource(f, b, n);
    EmitClearCapture(f, n);
    EmitInit(f, n, "TIMER2n_CAPTURE_MODE");
}

// One-shot and PWM: the A and B data, the start level and TIMER20's clock.
void EmitPulse(FamilyFrame& f, const RegImage& b, int n, const char* type, const char* mode)
{
    EmitHead(f, b, type);
    EmitData(f, b, true);
    EmitSource(f, b, n);
    EmitInit(f, n, mode);
}

void EmitTimer2OneShot(FamilyFrame& f, const RegImage& b, int n)
{
    EmitPulse(f, b, n, "TIMER2n_ONESHOTCFG_Type", "TIMER2n_ONESHOT_MODE");
}

void EmitTimer2Pwm(FamilyFrame& f, const RegImage& b, int n)
{
    EmitPulse(f, b, n, "TIMER2n_PWMCFG_Type", "TIMER2n_PWM_MODE");
}

// By timer mode.
constexpr void (*kEmitters[])(FamilyFrame&, const RegImage&, int) = {EmitTimer2Periodic, EmitTimer2Capture,
                                                                     EmitTimer2OneShot, EmitTimer2Pwm};

template <const char* const* Handler>
void Generate(FamilyFrame& family, const RegImage& b, int n)
{
    const std::uint32_t w = b.word[kCtrl];
    family.BeginInitFunction("Init_TIMER2%d", n);
    kEmitters[Field(w, 12, 2)](family, b, n);

    const bool match = Bit(w, kTimerMatchIrqBit), capture = Bit(w, kTimerCaptureIrqBit);
    if (match || capture) {
        family.WritePeriLine("");
        if (match)
            family.WritePeriLine("HAL_TIMER2n_ConfigInterrupt((TIMER2n_Type *)TIMER2%d, TIMER2n_CR_MATCH_INTR, ENABLE);", n);
        if (capture)
            family.WritePeriLine("HAL_TIMER2n_ConfigInterrupt((TIMER2n_Type *)TIMER2%d, TIMER2n_CR_CAPTURE_INTR, ENABLE);",
                                 n);
        WriteNvicLines(family, "TIMER2" + std::to_string(n), 7);
    }
    family.WritePeriLine("HAL_TIMER2n_ClearCounter((TIMER2n_Type *)TIMER2%d);", n);
    family.WritePeriLine("HAL_TIMER2n_Cmd((TIMER2n_Type *)TIMER2%d, ENABLE);", n);
    family.EndInitFunction("");
    if (match || capture)
        family.WriteHandlerTemplate(*Handler, n);
}

// Capture mode writes no count; the duty only the pulse modes.
template <const char* const* Handler>
constexpr Kind MakeTimer2n()
{
    return Kind{.items = kTimer2nItems<kModesButCapture, kPulseModes>, .build = Page::Build, .change = Page::Change, .refresh = Page::Refresh,
                .check = CheckTimerClock<kDivisor>, .derive = Derive, .generate = Generate<Handler>};
}

}  // namespace

const Kind kTimer2nTq6b50 = MakeTimer2n<&kHandler>();
const Kind kTimer2nTq6w90 = MakeTimer2n<&kHandlerLineEnd>();
