// TIMER2n of the PLL families: the records on the TQ6B50x-variant page and their Init_TIMER2<n>.
#include "kinds/timer2n_tq6b60/Timer2nTq6b60.h"

#include <string>

#include "TextUtil.h"
#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq6b50/TimerParts.h"
#include "kinds/shared_tq6b60/PllCode.h"
#include "kinds/shared_tq6b60/TimerCode.h"
#include "kinds/timer2n_tq6b50/Timer2nPage.h"

using namespace pages;
using namespace tq6b50;
using namespace pll_timers;
using namespace timer2n_tq6b50;
using pll_code::NameOf;
using pll_code::OnOff;
using pll_code::Unsigned;

namespace {

// Assembles three Kind records, one per family, from the shared TIMER2n page steps, a rule for the
// clock an instance counts, a derivation of its counts and a code generator. MakeTimer2n ties
// these together at compile time, so a family is a choice of page texts, generator and mode masks.
// Two records use the shared GenerateTimerInit, fed with a table of line texts; the third uses
// GenerateTq6b65, which reads the control word itself. The clock rule stands in Counted, for the
// time check, and again in Derive, for the counts.
constexpr const char* kSources20[] = {"MCCR2", "PCLK", "EC20", nullptr};
constexpr const char* kCaptureSources[] = {"T20CAP", "XSOSC", "WDTRC", nullptr};
// A capture source of 3 shows no choice: the empty fourth text is none of the choices.
constexpr const char* kCaptureSourcesShownEmpty[] = {"T20CAP", "XSOSC", "WDTRC", "", nullptr};

// TIMER20 on source 0 counts the selector the family binds; every other choice is PCLK.
ClockRef Counted(const BlockSpec& blockSpec, int n, const RegImage& b)
{
    // An instance on its EC input gets PCLK here too, so this result alone does not tell whether
    // an internal clock is counting. TIMER21 gets PCLK even when its source reads 0, because n is
    // 1.
    return n == 0 && ClockSourceOf(b) == 0 ? blockSpec.clock : ClockRef{Clock::Pclk};
}

// Both rates are looked up once and captured by value, and DeriveTimer2n asks the callback for the
// one each instance counts. The condition in the callback must stay the same as in Counted: if
// only one of them changes, the counts are derived from another clock than the time check uses.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double selector = family.BlockClockHz(blockSpec);
    const double pclk = family.ClockHz({Clock::Pclk});
    DeriveTimer2n(family.Blocks(blockSpec.id),
                  [=](int n, const RegImage& b) { return n == 0 && ClockSourceOf(b) == 0 ? selector : pclk; });
}

// What the families' TIMER2n differ in: how a capture source the page cannot set shows, the
// generator and the modes whose code writes the period and the duty.
template <const Timer2nPageTexts& Texts, void (*Generate)(FamilyFrame&, const RegImage&, int), unsigned PeriodModes,
          unsigned DutyModes>
constexpr Kind MakeTimer2n()
{
    using Page = Timer2nPageSteps<Texts>;
    // The two masks reach only the item table and do not alter what Generate writes, so a mask has
    // to be kept in step by hand with the count lines of its generator. Texts is a reference
    // parameter, which is why the page texts must be objects with static storage rather than
    // temporaries.
    return Kind{.items = kTimer2nItems<PeriodModes, DutyModes>, .build = Page::Build, .change = Page::Change,
                .refresh = Page::Refresh, .check = CheckTimerClock<kTimerDivisor, TimerSlots{}, Counted>, .derive = Derive,
                .generate = Generate};
}

// ---- Init_TIMER2<n> with one configuration type per mode (TQ6B60x, TQ6B70x) --------------------

using L = TimerLine;
// The entries stand in the order of the generated lines. Memset has to come before ClockSelect and
// everything after it, as it zeroes the structure those lines fill; the Clock line calls a clock
// function and leaves the structure alone, so it may stand on either side. There is no BCount, as
// this mode writes only the A count.
constexpr TimerLine kPeriodic[] = {L::Declaration, L::Blank,  L::Clock,      L::Memset,       L::ClockSelect,
                                   L::Prescaler,   L::ACount, L::StartLevel, L::ClearCapture, L::Init};
// Neither count nor the start level is written here; the capture source and edge take their place.
// That is why the records using this list pass kModesButCapture as the period mask.
constexpr TimerLine kCapture[] = {L::Declaration, L::Blank,     L::Memset,      L::Clock, L::CaptureSource,
                                  L::ClockSelect, L::Prescaler, L::CaptureEdge, L::Init,  L::ClearCapture};
// TQ6B70x clears the structure before its clock line in the PPG modes, TQ6B60x after.
constexpr TimerLine kPpgClearedFirst[] = {L::Declaration, L::Blank,     L::Memset, L::Clock,  L::ClockSelect,
                                          L::Prescaler,   L::ACount,    L::BCount, L::StartLevel, L::Init};

// The handler of both: the match flag, then the capture flag, each read and cleared.
#define TIMER2N_HANDLER(getMatch, clearMatch, getCapture, clearCapture)                                 \
    "void TIMER2$i_IRQHandler(void)\n{\n\tTIMER2n_Type *p = (TIMER2n_Type*)TIMER2$i;\n\tuint32_t status;\n" \
    "\t\n\tstatus = " getMatch "(p);\n\tif (status)\n\t{\n\t\t//TO DO: Add your code from here.\n\t\t\n"     \
    "\t\t" clearMatch "(p);\n\t}\n\t\n\tstatus = " getCapture "(p);\n\tif (status)\n\t{\n"                   \
    "\t\t//TO DO: Add your code from here.\n\t\t\n\t\t" clearCapture "(p);\n\t}\n}\n"

// The modes, declarations and inits are parallel arrays indexed by mode: 0 periodic, 1 capture, 2
// one-shot, 3 PWM. One-shot and PWM share a line list and differ only in the type declared and the
// mode passed to the init call. The texts go into the generated C as they stand, so each
// identifier must be one the target's driver declares. The designated initialisers must keep the
// member order of TimerCode, or C++ rejects them.
constexpr TimerCode kCodeTq6b60{
    .function = "Init_TIMER2%d", .irq = "TIMER2%d",
    .modes = {kPeriodic, kCapture, timer1n_lines::kPpg, timer1n_lines::kPpg},
    .declarations = {"TIMER2n_PERIODICCFG_Type TIMER2n_Config;", "TIMER2n_CAPTURECFG_Type TIMER2n_Config;",
                     "TIMER2n_ONESHOTCFG_Type TIMER2n_Config;", "TIMER2n_PWMCFG_Type TIMER2n_Config;"},
    .inits = {"HAL_TIMER2n_Init(TIMER2%d, TIMER2n_PERIODIC_MODE, &TIMER2n_Config);",
              "HAL_TIMER2n_Init((TIMER2n_Type *)TIMER2%d, TIMER2n_CAPTURE_MODE, &TIMER2n_Config);",
              "HAL_TIMER2n_Init((TIMER2n_Type *)TIMER2%d, TIMER2n_ONESHOT_MODE, &TIMER2n_Config);",
              "HAL_TIMER2n_Init((TIMER2n_Type *)TIMER2%d, TIMER2n_PWM_MODE, &TIMER2n_Config);"},
    .memset = "memset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));",
    .clock = "HAL_SCU_Timer20_ClockConfig(%s);", .clockNames = {"TIMER20CLK_MCCR2", "TIMER20CLK_PCLK"},
    .clockWhen = ClockLineWhen::FirstInstance,
    .clockSelect = "TIMER2n_Config.CkSel = %s;", .clockSelectNames = {"TIMER2n_MCCR2PCLK", "TIMER2n_EC2n"},
    .prescaler = "TIMER2n_Config.Prescaler = %d - 1;",
    .aCount = "TIMER2n_Config.ADR = %d;", .bCount = "TIMER2n_Config.BDR = %d;",
    .startLevel = "TIMER2n_Config.StartLevel = %s;", .startLevelNames = {"TIMER2n_START_HIGH", "TIMER2n_START_LOW"},
    .captureEdge = "TIMER2n_Config.ClrMode = %s;",
    .captureEdgeNames = {"TIMER2n_FALLING_EGDE", "TIMER2n_RISING_EGDE", "TIMER2n_BOTH_EGDE"},
    .captureSource = "TIMER2n_Config.CAPCkSel = %s;",
    .captureSourceNames = {"TIMER2n_CAP_EXTERNAL_CLK", "TIMER2n_CAP_SOSC_CLK", "TIMER2n_CAP_WDTRC_CLK"},
    .clearCapture = "HAL_TIMER2n_ClearCaptureInterrupt(TIMER2%d);",
    .interrupts = {"HAL_TIMER2n_ConfigInterrupt((TIMER2n_Type *)TIMER2%d, TIMER2n_CR_MATCH_INTR, ENABLE);",
                   "HAL_TIMER2n_ConfigInterrupt((TIMER2n_Type *)TIMER2%d, TIMER2n_CR_CAPTURE_INTR, ENABLE);"},
    .priority = 7,
    .clearCounter = "HAL_TIMER2n_ClearCounter((TIMER2n_Type *)TIMER2%d);",
    .start = "HAL_TIMER2n_Cmd((TIMER2n_Type *)TIMER2%d, ENABLE);",
    .handler = TIMER2N_HANDLER("HAL_TIMER2n_GetMatchInterrupt", "HAL_TIMER2n_ClearMatchInterrupt",
                               "HAL_TIMER2n_GetCaptureInterrupt", "HAL_TIMER2n_ClearCaptureInterrupt"),
};

// Follows the same plan as kCodeTq6b60 with other driver calls and the variable T2n_Config. That
// name is repeated inside the declaration, memset, field and init texts, so renaming it means
// changing all of them together. For TIMER21 in PWM mode the init text becomes
// "TIMER2n_Init(TIMER21, TIMER2n_PWM_MODE, &T2n_Config);". TIMER2N_HANDLER joins its arguments to
// neighbouring literals, so they must be string literals, not constants.
constexpr TimerCode kCodeTq6b70{
    .function = "Init_TIMER2%d", .irq = "TIMER2%d",
    .modes = {kPeriodic, kCapture, kPpgClearedFirst, kPpgClearedFirst},
    .declarations = {"TIMER2n_PERIODICCFG_Type T2n_Config;", "TIMER2n_CAPTURECFG_Type T2n_Config;",
                     "TIMER2n_ONESHOTCFG_Type T2n_Config;", "TIMER2n_PWMCFG_Type T2n_Config;"},
    .inits = {"TIMER2n_Init(TIMER2%d, TIMER2n_PERIODIC_MODE, &T2n_Config);",
              "TIMER2n_Init(TIMER2%d, TIMER2n_CAPTURE_MODE, &T2n_Config);",
              "TIMER2n_Init(TIMER2%d, TIMER2n_ONESHOT_MODE, &T2n_Config);",
              "TIMER2n_Init(TIMER2%d, TIMER2n_PWM_MODE, &T2n_Config);"},
    .memset = "memset((void*)&T2n_Config, 0, sizeof(T2n_Config));",
    .clock = "SCU_SetTimer20Clk(%s);", .clockNames = {"T20CLK_MCCR2", "T20CLK_PCLK"},
    .clockWhen = ClockLineWhen::FirstInstance,
    .clockSelect = "T2n_Config.CkSel = %s;", .clockSelectNames = {"TIMER2n_MCCR2PCLK", "TIMER2n_EC2n"},
    .prescaler = "T2n_Config.Prescaler = %d - 1;",
    .aCount = "T2n_Config.ADR = %d;", .bCount = "T2n_Config.BDR = %d;",
    .startLevel = "T2n_Config.StartLevel = %s;", .startLevelNames = {"TIMER2n_START_HIGH", "TIMER2n_START_LOW"},
    .captureEdge = "T2n_Config.ClrMode = %s;",
    .captureEdgeNames = {"TIMER2n_FALLING_EGDE", "TIMER2n_RISING_EGDE", "TIMER2n_BOTH_EGDE"},
    .captureSource = "T2n_Config.CAPCkSel = %s;",
    .captureSourceNames = {"TIMER2n_CAP_EXTERNAL_CLK", "TIMER2n_CAP_SOSC_CLK", "TIMER2n_CAP_WDTRC_CLK"},
    .clearCapture = "TIMER2nCapInt_ClrFg(TIMER2%d);",
    .interrupts = {"TIMER2n_IntConfig(TIMER2%d, TIMER2n_CR_MATCH_INTR, ENABLE);",
                   "TIMER2n_IntConfig(TIMER2%d, TIMER2n_CR_CAPTURE_INTR, ENABLE);"},
    .priority = 7,
    .clearCounter = "TIMER2n_ClrCnt(TIMER2%d);",
    .start = "TIMER2n_Cmd(TIMER2%d, ENABLE);",
    .handler = TIMER2N_HANDLER("TIMER2nMaInt_GetFg", "TIMER2nMaInt_ClrFg", "TIMER2nCapInt_GetFg", "TIMER2nCapInt_ClrFg"),
};

#undef TIMER2N_HANDLER

// ---- Init_TIMER2<n> of TQ6B65x: every field of one configuration type ------------------------

constexpr const char* kModeNames[] = {"TIMER2n_MODE_PERIODIC", "TIMER2n_MODE_CAPTURE", "TIMER2n_MODE_ONESHOT",
                                      "TIMER2n_MODE_PWM"};
// Indexed by control bit 11, so two names cover both values.
constexpr const char* kEdgeNames[] = {"TIMER2n_EXT_CLOCK_EDGE_FALLING", "TIMER2n_EXT_CLOCK_EDGE_RISING"};
// Three names for a two-bit field: a value of 3 has no entry, so the lookup goes through NameOf
// instead of a plain index.
constexpr const char* kSignalNames[] = {"TIMER2n_CAPTURE_SIGNAL_EXTERNAL", "TIMER2n_CAPTURE_SIGNAL_LSE",
                                        "TIMER2n_CAPTURE_SIGNAL_WDTRC"};
// The bit means "start low", so a clear bit picks the high polarity and a set bit the low one.
constexpr const char* kPolarityNames[] = {"TIMER2n_OUTPUT_POLARITY_HIGH", "TIMER2n_OUTPUT_POLARITY_LOW"};
// As with the capture signal, the field can hold 3 while the names end at index 2.
constexpr const char* kCaptureEdgeNames[] = {"TIMER2n_CAPTURE_POLARITY_FALLING", "TIMER2n_CAPTURE_POLARITY_RISING",
                                             "TIMER2n_CAPTURE_POLARITY_BOTH"};

// The status is read once and both flags are tested on that copy, so clearing the match flag does
// not hide a capture that was already pending. $i stands where the instance number goes.
constexpr const char* kHandlerTq6b65 =
    "void TIMER2$i_IRQHandler(void)\n{\n\tTIMER2n_Type *p = (TIMER2n_Type*)TIMER2$i;\n\tuint32_t status;\n\t\n"
    "\tstatus = HAL_TIMER2n_GetStatus(p);\n\tif (status & TIMER2n_STATUS_MATCH_INT)\n\t{\n"
    "\t\t//TO DO: Add your code from here.\n\t\t\n\t\tHAL_TIMER2n_ClearStatus(p, TIMER2n_STATUS_MATCH_INT);\n\t}\n\t\n"
    "\tif (status & TIMER2n_STATUS_CAPTURE_INT)\n\t{\n"
    "\t\t//TO DO: Add your code from here.\n\t\t\n\t\tHAL_TIMER2n_ClearStatus(p,TIMER2n_STATUS_CAPTURE_INT);\n\t}\n}\n";

// Writes each field whatever the mode is, so unlike the table-driven generators it needs no line
// list per mode. The instance number appears only in the calls at the end; the field lines are the
// same for TIMER20 and TIMER21.
void WriteTimer2Config(FamilyFrame& family, const RegImage& b, int n)
{
    const std::uint32_t w = b.word[kTimerCtrl];
    family.WritePeriLine("TIMER2n_CFG_Type TIMER2n_Config;");
    family.WritePeriLine("");
    // Must stay ahead of the field lines, since a later memset would wipe what they set.
    family.WritePeriLine("memset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));");
    family.WritePeriLine("TIMER2n_Config.ExtClock = %s;", OnOff(Bit(w, kTimerExtClockBit)));
    // A two-bit field gives 0 to 3 and there are four names, so a plain index cannot run past the
    // array. A control word of 0x3000 gives 3, TIMER2n_MODE_PWM.
    family.WritePeriLine("TIMER2n_Config.Mode = %s;", kModeNames[Field(w, 12, 2)]);
    family.WritePeriLine("TIMER2n_Config.ExtClockEdge = %s;", kEdgeNames[Bit(w, 11)]);
    family.WritePeriLine("TIMER2n_Config.CaptureSignal = %s;", NameOf(kSignalNames, Field(w, 9, 2)));
    family.WritePeriLine("TIMER2n_Config.OutputPolarity = %s;", kPolarityNames[Bit(w, kTimerStartLowBit)]);
    family.WritePeriLine("TIMER2n_Config.CapturePolarity = %s;", NameOf(kCaptureEdgeNames, Field(w, 6, 2)));
    family.WritePeriLine("TIMER2n_Config.MatchInterrupt = %s;", OnOff(Bit(w, kTimerMatchIrqBit)));
    family.WritePeriLine("TIMER2n_Config.CaptureInterrupt = %s;", OnOff(Bit(w, kTimerCaptureIrqBit)));
    // Both counts are written even in capture mode, which is why this family's record takes
    // kAllTimerModes for both masks.
    family.WritePeriLine("TIMER2n_Config.AData = %d;", Unsigned(b.word[kTimerPeriodCount]));
    family.WritePeriLine("TIMER2n_Config.BData = %d;", Unsigned(b.word[kTimerDutyCount]));
    // The subtraction is left in the generated text: a divisor of 64 comes out as "64 - 1", so the
    // structure receives 63.
    family.WritePeriLine("TIMER2n_Config.PrescalerData = %d - 1;", Unsigned(b.word[kTimerDivisor]));
    family.WritePeriLine("HAL_TIMER2n_Init(TIMER2%d, &TIMER2n_Config);", n);
    family.WritePeriLine("");
    // Both flags are cleared after the init and before the NVIC lines GenerateTq6b65 adds, so a
    // flag left from earlier does not raise an interrupt as soon as the vector is enabled.
    family.WritePeriLine("HAL_TIMER2n_ClearStatus(TIMER2%d, TIMER2n_STATUS_MATCH_INT);", n);
    family.WritePeriLine("HAL_TIMER2n_ClearStatus(TIMER2%d, TIMER2n_STATUS_CAPTURE_INT);", n);
}

// Writes the configuration, the NVIC lines if needed, then the counter clear and the start, so the
// timer starts only once it is fully set up.
void GenerateTq6b65(FamilyFrame& family, const RegImage& b, int n)
{
    const std::uint32_t w = b.word[kTimerCtrl];
    // One flag decides both the NVIC lines and the handler, so the vector is never enabled without
    // a handler being generated for it. Either interrupt is enough, because match and capture
    // share one vector.
    const bool irq = Bit(w, kTimerMatchIrqBit) || Bit(w, kTimerCaptureIrqBit);
    family.BeginInitFunction("Init_TIMER2%d", n);
    WriteTimer2Config(family, b, n);
    if (irq) {
        family.WritePeriLine("");
        pages::WriteNvicLines(family, Sprintf("TIMER2%d", n), 7, false);
    }
    // Cleared before the start so that the first period begins at zero.
    family.WritePeriLine("HAL_TIMER2n_ClearCounter((TIMER2n_Type *)TIMER2%d);", n);
    family.WritePeriLine("HAL_TIMER2n_Start((TIMER2n_Type *)TIMER2%d);", n);
    family.EndInitFunction("");
    // The handler follows EndInitFunction because it is a C function of its own and cannot stand
    // inside the init body.
    if (irq)
        family.WriteHandlerTemplate(kHandlerTq6b65, n);
}

constexpr Timer2nPageTexts kPageShownEmpty{kSources20, kCaptureSourcesShownEmpty};  // TQ6B60x, TQ6B65x
// Differs from kPageShownEmpty only in the capture source list, which ends after three texts and
// so has no entry for a field value of 3.
constexpr Timer2nPageTexts kPageShownFirst{kSources20, kCaptureSources};           // TQ6B70x

}  // namespace

// TQ6B60x and TQ6B70x write no count in capture mode and the B count in the pulse modes only;
// TQ6B65x writes both counts in every mode.
const Kind kTimer2nTq6b60 = MakeTimer2n<kPageShownEmpty, GenerateTimerInit<kCodeTq6b60>, kModesButCapture, kPulseModes>();
// The masks must cover all modes because WriteTimer2Config puts AData and BData out without
// looking at the mode.
const Kind kTimer2nTq6b65 = MakeTimer2n<kPageShownEmpty, GenerateTq6b65, kAllTimerModes, kAllTimerModes>();
// Takes the same masks as the TQ6B60x record, since both line tables leave the counts out of
// capture mode. The extern declarations in the header give these const objects external linkage;
// without them they would be local to this source file.
const Kind kTimer2nTq6b70 = MakeTimer2n<kPageShownFirst, GenerateTimerInit<kCodeTq6b70>, kModesButCapture, kPulseModes>();
