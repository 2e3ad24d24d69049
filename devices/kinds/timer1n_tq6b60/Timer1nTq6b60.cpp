// TIMER1n of the PLL families. Block: the TQ6B50x-variant timer block (word 0 control with bit 14
// the external clock, words 1 and 2 the counts, word 4 the divisor, value[1] and value[2] the
// times, value[4] the timer clock) with word 6 the clock source (0 the selector, 1 PCLK,
// 2 the ECn input).
#include "kinds/timer1n_tq6b60/Timer1nTq6b60.h"

#include "frame/FamilyFrame.h"
#include "kinds/shared_tq6b50/TimerParts.h"
#include "kinds/shared_tq6b60/TimerCode.h"

using namespace pages;
using namespace tq6b50;
using namespace pll_timers;
using timer1n_tq6b60::kTimer1nBlocks;

namespace {

// Runs a timer block that counts a selector clock, PCLK or its own input pin, and holds the texts
// from which its init code is written. ApplyClockSource stores the choice in word 6 and in the
// external clock bit, and ShownSource, Derive and Counted work from what it stored. The internal
// choice is shared state: editing it on one instance rewrites word 6 of every block in
// kTimer1nBlocks. Code generation is driven by data, with GenerateTimerInit instantiated on one
// TimerCode table per form.
constexpr int kSource = 6;
// Index of the third entry of kClockSources. Word 6 can lose this value when another instance
// changes the shared source, so the external clock bit, not word 6, decides whether a block is
// external.
constexpr std::uint32_t kSourceEcn = 2;

// The positions are the choice numbers ApplyClockSource compares with 0, 1 and kSourceEcn, so
// reordering the texts would change what an edit stores.
constexpr const char* kClockSources[] = {"MCCR1/divisor", "PCLK/divisor", "Ext.(ECn)", nullptr};

// What the families' TIMER1n differ in.
struct Timer1nForm {
    const char* divisorHelp;
    bool externalClearsClock;  // an instance on its ECn input shows no clock (else the last one)
    // Refers to a table at namespace scope. It is used as a template argument of
    // GenerateTimerInit, so the table must have static storage.
    const TimerCode& code;
};

// An instance on its ECn input shows that choice, whatever the shared choice of the others.
std::uint32_t ShownSource(const RegImage& b)
{
    // The bit is tested first because word 6 may hold the choice of the others. If this block is
    // on ECn and another instance picks PCLK, word 6 here becomes 1 while the bit stays set, and
    // the page still shows entry 2.
    return Bit(b.word[kTimerCtrl], kTimerExtClockBit) ? kSourceEcn : ClockSourceOf(b);
}

template <const Timer1nForm& F>
bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t w = b.word[kTimerCtrl];
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.Choice("Clock source", kClockSources, ShownSource(b), "Select Timer clock source");
    AddTimerModeItems(page, w);
    AddTimerOutputItems(page, w);
    AddTimerTimeGroups(page);
    page.Group("Prescaler reg.");
    AddTimerDivisorItems(page, "divisor", "0", F.divisorHelp);
    return true;
}

// The clock source has no row here, since one edit of it can change several blocks;
// ApplyClockSource handles it.
constexpr EditRow kDivisorEdit[] = {{"Prescaler reg.", "divisor", EditAction::Divisor, kTimerDivisor}};

// "MCCR1/divisor" and "PCLK/divisor" are one choice of every TIMER1n block of the family and take
// the edited instance off its ECn input; "Ext.(ECn)" is the edited instance's own.
void ApplyClockSource(FamilyFrame& family, RegImage& b, int choice)
{
    // Touches the edited block alone, so the others keep their internal source. A choice outside 0
    // to 2 falls through both branches and changes nothing.
    if (choice == static_cast<int>(kSourceEcn)) {
        b.word[kSource] = kSourceEcn;
        SetField(b.word[kTimerCtrl], kTimerExtClockBit, 1, 1);
    } else if (choice == 0 || choice == 1) {
        // Writes word 6 and leaves the external clock bit of the other blocks alone, so those on
        // their ECn input stay there. With three blocks, picking PCLK on one sets word 6 to 1 in
        // all three.
        for (RegImage& each : family.Blocks(kTimer1nBlocks))
            each.word[kSource] = static_cast<std::uint32_t>(choice);
        // Sets the edited block directly too, so it takes the choice whether or not the loop
        // reached it.
        b.word[kSource] = static_cast<std::uint32_t>(choice);
        // Without this the instance would still count as external, because ShownSource and Derive
        // test the bit before they look at the source.
        SetField(b.word[kTimerCtrl], kTimerExtClockBit, 1, 0);
    }
}

// The clock source is caught before the row tables because its edit needs the family and not just
// this block. Other edits try the shared rows and then the divisor row; one that matches neither
// still returns true with the block unchanged.
bool Change(FamilyFrame& family, RegImage& b, const PageEdit& e, int)
{
    if (EqualsNoCase(e.group, "Control reg.") && EqualsNoCase(e.item, "Clock source"))
        ApplyClockSource(family, b, e.choice);
    else if (!ApplyEditRows(kTimerEdits, b, e))
        ApplyEditRows(kDivisorEdit, b, e);
    return true;
}

bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    RefreshTimerPage(grid, b, kTimerDivisor);
    return true;
}

// The selector the family binds for source 0, PCLK for any other.
ClockRef Counted(const BlockSpec& blockSpec, int, const RegImage& b)
{
    // Handed to CheckTimerClock, so this choice has to agree with the one in Derive; otherwise the
    // check would name a different clock from the one the times were fitted to.
    return ClockSourceOf(b) == 0 ? blockSpec.clock : ClockRef{Clock::Pclk};
}

// The clock Counted names; no divisor gives no clock, so the times are kept negated and shown
// as "Error" until one is typed.
template <const Timer1nForm& F>
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // Both clocks are read once, before the loop, because blocks of the same call may differ in
    // their source.
    const double selector = family.BlockClockHz(blockSpec);
    const double pclk = family.ClockHz({Clock::Pclk});
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        double f = 0;
        if (!Bit(b.word[kTimerCtrl], kTimerExtClockBit)) {
            // With a selector of 40 MHz, PCLK at 20 MHz and a divisor of 20, source 0 gives 2 MHz
            // and source 1 gives 1 MHz.
            f = PrescaledClock(ClockSourceOf(b) == 0 ? selector : pclk, b.word[kTimerDivisor]);
            b.value[kTimerClock] = f;
        } else if (F.externalClearsClock) {
            // Changes just the stored clock value. In both external cases f stays 0, so the fit
            // below gets no clock whether or not the last frequency is kept.
            b.value[kTimerClock] = 0;
        }
        FitTimerTimes(b, 16, {}, f);
    }
}

// Every mode writes the A count, the pulse modes the B count.
constexpr ItemSpec kItems[] = {
    TimerModeSpec(),
    TimerDivisorSpec("divisor", kTimerDivisor),
    TimerPeriodSpec<TimerSlots{}, kAllTimerModes>(),
    TimerDutySpec<TimerSlots{}, kPulseModes>(),
};

template <const Timer1nForm& F>
constexpr Kind MakeTimer1n()
{
    // The check gets the divisor word and Counted as template arguments and must follow the same
    // clock as Derive. Build, Derive and the generator are instantiated per form; Change and
    // Refresh are shared.
    return Kind{.items = kItems, .build = Build<F>, .change = Change, .refresh = Refresh,
                .check = CheckTimerClock<kTimerDivisor, TimerSlots{}, Counted>, .derive = Derive<F>, .generate = GenerateTimerInit<F.code>};
}

// ---- Init_TIMER1<n> of each family -----------------------------------------------------------

constexpr std::span<const TimerLine> kModes[4] = {timer1n_lines::kPeriodic, timer1n_lines::kCapture,
                                                  timer1n_lines::kPpg, timer1n_lines::kPpg};

// Works by joining adjacent literals, so both arguments must be string literals and call must end
// with the comma and space before the mode name. For TQ6B70x the first entry becomes
// "TIMER1n_Init(TIMER1%d, TIMER1n_PERIODIC_MODE, &T1n_Config);". The entries follow the mode
// numbers 0 to 3.
#define TIMER1N_INITS(call, config)                                                                   \
    {                                                                                                 \
        call "TIMER1n_PERIODIC_MODE, &" config ");", call "TIMER1n_CAPTURE_MODE, &" config ");",        \
            call "TIMER1n_ONESHOT_MODE, &" config ");", call "TIMER1n_PWM_MODE, &" config ");"          \
    }

// Lists are in index order: modes, declarations and inits by timer mode, clockNames with MCCR1
// before PCLK, startLevelNames with high for a clear bit and low for a set one. One-shot and PWM
// share kPpg, so what sets them apart here is the declaration and the init call. kCodeTq6b65 takes
// its clearCapture, interrupts, clearCounter and start texts from this table, so a change to those
// reaches both. The handler marks the instance with $i, where the other texts here use %d.
constexpr TimerCode kCodeTq6b60{
    .function = "Init_TIMER1%d", .irq = "TIMER1%d",
    .modes = {kModes[0], kModes[1], kModes[2], kModes[3]},
    .declarations = {"TIMER1n_PERIODICCFG_Type TIMER1n_Config;", "TIMER1n_CAPTURECFG_Type TIMER1n_Config;",
                     "TIMER1n_ONESHOTCFG_Type TIMER1n_Config;", "TIMER1n_PWMCFG_Type TIMER1n_Config;"},
    .inits = TIMER1N_INITS("HAL_TIMER1n_Init((TIMER1n_Type *)TIMER1%d, ", "TIMER1n_Config"),
    .memset = "memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));",
    .clock = "HAL_SCU_Timer1n_ClockConfig(%s);", .clockNames = {"TIMER1nCLK_MCCR1", "TIMER1nCLK_PCLK"},
    .clockWhen = ClockLineWhen::InternalClock,
    .clockSelect = "TIMER1n_Config.CkSel = %s;", .clockSelectNames = {"TIMER1n_MCCR1PCLK", "TIMER1n_ECn"},
    .prescaler = "TIMER1n_Config.Prescaler = %d - 1;",
    .aCount = "TIMER1n_Config.ADR = %d;", .bCount = "TIMER1n_Config.BDR = %d;",
    .startLevel = "TIMER1n_Config.StartLevel = %s;", .startLevelNames = {"TIMER1n_START_HIGH", "TIMER1n_START_LOW"},
    .captureEdge = "TIMER1n_Config.ClrMode = %s;",
    .captureEdgeNames = {"TIMER1n_FALLING_EGDE", "TIMER1n_RISING_EGDE", "TIMER1n_BOTH_EGDE"},
    .captureSource = nullptr, .captureSourceNames = {},
    .clearCapture = "HAL_TIMER1n_ClearCaptureInterrupt((TIMER1n_Type *)TIMER1%d);",
    .interrupts = {"HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER1%d, TIMER1n_INTCFG_MIE, ENABLE);",
                   "HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER1%d, TIMER1n_INTCFG_CIE, ENABLE);"},
    .priority = 3,
    .clearCounter = "HAL_TIMER1n_ClearCounter(TIMER1%d);",
    .start = "HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER1%d, ENABLE);",
    .handler = "void TIMER1$i_IRQHandler(void)\n{\n\tTIMER1n_Type *p = (TIMER1n_Type*)TIMER1$i;\n\tuint32_t    status;\n"
               "\t\n\tstatus = HAL_TIMER1n_GetMatchInterrupt(p);\n\tif (status)\n\t{\n"
               "\t\t//TO DO: Add your code from here.\n\t\t\t\tHAL_TIMER1n_ClearMatchInterrupt(p);\n\t}\n}\n",
};

// TQ6B65x: one configuration type for every mode; otherwise the lines of TQ6B60x with other fields.
constexpr TimerCode kCodeTq6b65{
    .function = "Init_TIMER1%d", .irq = "TIMER1%d",
    .modes = {kModes[0], kModes[1], kModes[2], kModes[3]},
    .declarations = {"TIMER1n_CFG_Type TIMER1n_Config;", "TIMER1n_CFG_Type TIMER1n_Config;",
                     "TIMER1n_CFG_Type TIMER1n_Config;", "TIMER1n_CFG_Type TIMER1n_Config;"},
    .inits = TIMER1N_INITS("HAL_TIMER1n_Init((TIMER1n_Type *)TIMER1%d, ", "TIMER1n_Config"),
    .memset = "memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));",
    .clock = "HAL_SCU_Timer1n_ClockConfig(%s);", .clockNames = {"T1NCLK_MCCR1", "T1NCLK_PCLK"},
    .clockWhen = ClockLineWhen::InternalClock,
    .clockSelect = "TIMER1n_Config.ExtClock = %s;", .clockSelectNames = {"DISABLE", "ENABLE"},
    .prescaler = "TIMER1n_Config.PrescalerData = %d - 1;",
    .aCount = "TIMER1n_Config.AData = %d;", .bCount = "TIMER1n_Config.BData = %d;",
    .startLevel = "TIMER1n_Config.OutputPolarity = %s;",
    .startLevelNames = {"TIMER1n_OUTPUT_POLARITY_HIGH", "TIMER1n_OUTPUT_POLARITY_LOW"},
    .captureEdge = "TIMER1n_Config.CapturePolarity = %s;",
    .captureEdgeNames = {"TIMER1n_CAPTURE_POLARITY_FALLING", "TIMER1n_CAPTURE_POLARITY_RISING",
                         "TIMER1n_CAPTURE_POLARITY_BOTH"},
    .captureSource = nullptr, .captureSourceNames = {},
    .clearCapture = kCodeTq6b60.clearCapture,
    .interrupts = {kCodeTq6b60.interrupts[0], kCodeTq6b60.interrupts[1]},
    .priority = 3,
    .clearCounter = kCodeTq6b60.clearCounter,
    .start = kCodeTq6b60.start,
    .handler = "void TIMER1$i_IRQHandler(void)\n{\n\tTIMER1n_Type *p = TIMER1$i;\t\n"
               "\tif (HAL_TIMER1n_GetStatus(p) & TIMER1n_STATUS_MATCH_INT)\n\t{\n"
               "\t\t//TO DO: Add your code from here.\n\t\t\n\t\tHAL_TIMER1n_ClearStatus(p, TIMER1n_STATUS_MATCH_INT);\n\t}\n"
               "\tif (HAL_TIMER1n_GetStatus(p) & TIMER1n_STATUS_CAPTURE_INT)\n\t{\n"
               "\t\t//TO DO: Add your code from here.\n\t\t\n\t\tHAL_TIMER1n_ClearStatus(p, TIMER1n_STATUS_CAPTURE_INT);\n\t}\n"
               "}\n",
};

// TQ6B70x: the older driver names, the structure named T1n_Config.
constexpr TimerCode kCodeTq6b70{
    .function = "Init_TIMER1%d", .irq = "TIMER1%d",
    .modes = {kModes[0], kModes[1], kModes[2], kModes[3]},
    .declarations = {"TIMER1n_PERIODICCFG_Type T1n_Config;", "TIMER1n_CAPTURECFG_Type T1n_Config;",
                     "TIMER1n_ONESHOTCFG_Type T1n_Config;", "TIMER1n_PWMCFG_Type T1n_Config;"},
    .inits = TIMER1N_INITS("TIMER1n_Init(TIMER1%d, ", "T1n_Config"),
    .memset = "memset((void*)&T1n_Config, 0, sizeof(T1n_Config));",
    .clock = "SCU_SetTimer1nClk(%s);", .clockNames = {"T1NCLK_MCCR1", "T1NCLK_PCLK"},
    .clockWhen = ClockLineWhen::InternalClock,
    .clockSelect = "T1n_Config.CkSel = %s;", .clockSelectNames = {"TIMER1n_MCCR1PCLK", "TIMER1n_ECn"},
    .prescaler = "T1n_Config.Prescaler = %d - 1;",
    .aCount = "T1n_Config.ADR = %d;", .bCount = "T1n_Config.BDR = %d;",
    .startLevel = "T1n_Config.StartLevel = %s;", .startLevelNames = {"TIMER1n_START_HIGH", "TIMER1n_START_LOW"},
    .captureEdge = "T1n_Config.ClrMode = %s;",
    .captureEdgeNames = {"TIMER1n_FALLING_EGDE", "TIMER1n_RISING_EGDE", "TIMER1n_BOTH_EGDE"},
    .captureSource = nullptr, .captureSourceNames = {},
    .clearCapture = "TIMER1nCapInt_ClrFg(TIMER1%d);",
    .interrupts = {"TIMER1n_IntConfig(TIMER1%d, TIMER1n_INTCFG_MIE, ENABLE);",
                   "TIMER1n_IntConfig(TIMER1%d, TIMER1n_INTCFG_CIE, ENABLE);"},
    .priority = 3,
    .clearCounter = "TIMER1n_ClrCnt(TIMER1%d);",
    .start = "TIMER1n_Cmd(TIMER1%d, ENABLE);",
    .handler = "void TIMER1$i_IRQHandler(void)\n{\n\tTIMER1n_Type *p = (TIMER1n_Type*)TIMER1$i;\n\tuint32_t    status;\n"
               "\t\n\tstatus = TIMER1nMaInt_GetFg(p);\n\tif (status)\n\t{\n"
               "\t\t//TO DO: Add your code from here.\n\t\t\n\t\tTIMER1nMaInt_ClrFg(p);\n\t}\n}\n",
};

#undef TIMER1N_INITS

// The forms stand after the tables they refer to and are constexpr at namespace scope, since
// MakeTimer1n takes them as reference template arguments.
constexpr Timer1nForm kTq6b60{"Input divisor data(1~4096)", false, kCodeTq6b60};
constexpr Timer1nForm kTq6b65{"Input divisor data(1~4096", false, kCodeTq6b65};
// The one form that sets externalClearsClock: an instance switched to ECn gets a clock of 0 here,
// while under the other two forms the last computed frequency remains.
constexpr Timer1nForm kTq6b70{"Input divisor data", true, kCodeTq6b70};

}  // namespace

// The extern declarations in the header give these const records external linkage; without them
// each would be local to this source.
const Kind kTimer1nTq6b60 = MakeTimer1n<kTq6b60>();
const Kind kTimer1nTq6b65 = MakeTimer1n<kTq6b65>();
const Kind kTimer1nTq6b70 = MakeTimer1n<kTq6b70>();
