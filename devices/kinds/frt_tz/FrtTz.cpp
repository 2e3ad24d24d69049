// Free-run timer of CDev_TZ70D4472.
#include "kinds/frt_tz/FrtTz.h"

#include "frame/FitRequest.h"
#include "frame/PageParts.h"
#include "kinds/shared_tz/TzTimeSteps.h"

using namespace pages;

namespace {

// Edits the settings of a free-run timer and writes its Init_FRT function through HAL calls. A
// typed period goes into a request slot; Derive fits it to the clock of the chosen source and
// stores the count minus 1 in the period register word. Refresh then shows the fitted time, Check
// reports a period that Derive left negative, and Generate writes the register word as it stands.
// Derive therefore has to run after a change of period or source and before the other three.
constexpr int kMode = 0, kPeriodReg = 2;
// An index into the block's values, while kPeriodReg indexes its words; the equal numbers do not
// make them the same slot.
constexpr int kPeriod = 2;
// The time as typed, kept apart from the fitted one the page shows.
constexpr RequestSlots kTyped = TypedValue(kPeriod, 0);
constexpr int kMatchIrqBit = 0, kOverflowIrqBit = 1, kNoMatchClearBit = 2;
// The register holds the count minus 1, so 65536 ticks give 0xFFFF, the top of 16 bits.
constexpr double kMaxCount = 65536;

// The page's choices and their constants; code 3 (only from a project file) shows and writes the
// first.
constexpr const char* kSourceTexts[] = {"LSI(400KHz)", "XIN/32", "SubOSC", nullptr};
// Same order as kSourceTexts, since one choice number indexes both arrays; a new source needs an
// entry in each.
constexpr const char* kSourceCodes[] = {"FRT_LSIOSC", "FRT_EXTOSC", "FRT_SUBOSC"};

// Bits 4-5 of the mode word: 0x12 gives 1, which is XIN/32, with the overflow interrupt bit also
// set.
std::uint32_t Source(const RegImage& b) { return Field(b.word[kMode], 4, 2); }
std::uint32_t SourceChoice(const RegImage& b) { return Source(b) < 3 ? Source(b) : 0; }

// The timer clock: 0 while the chosen oscillator is stopped, and for code 3.
double TimerClock(const FamilyFrame& family, std::uint32_t code)
{
    switch (code) {
    case 0: return family.ClockHz({Clock::Lsi}) / 16;
    case 1: return family.ClockHz({Clock::Hse}) / 32;
    case 2: return family.ClockHz({Clock::Lse});
    default: return 0.0;
    }
}

constexpr const char* kGroup = "Mode reg.";

// The period row is created without a value; Refresh fills it in.
bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t w = b.word[kMode];
    PageBuilder page(grid);
    page.Group(kGroup);
    page.Choice("Clock source", kSourceTexts, SourceChoice(b), "Select Free run timer clock source");
    // Shown as the clear it leaves enabled.
    page.TwoState("Match clear", kPairDisableEnable, !Bit(w, kNoMatchClearBit));
    page.TwoState("Overflow INT.", kPairDisableEnable, Bit(w, kOverflowIrqBit));
    page.TwoState("Match INT.", kPairDisableEnable, Bit(w, kMatchIrqBit));
    page.Number("Period (ms)", "Specifies Free run timer period (ms)");
    return true;
}

// "Match clear" is a LowFlag because its bit disables the clear, matching the inverted value in
// Build. The period goes to the request slot, so each fit can start from the typed time and not
// from an already rounded one.
constexpr EditRow kEdits[] = {
    {kGroup, "Clock source", EditAction::Field, kMode, 4, 2},
    {kGroup, "Match clear", EditAction::LowFlag, kMode, kNoMatchClearBit},
    {kGroup, "Overflow INT.", EditAction::Flag, kMode, kOverflowIrqBit},
    {kGroup, "Match INT.", EditAction::Flag, kMode, kMatchIrqBit},
    {kGroup, "Period (ms)", EditAction::Time, kTyped.request},
};

bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    ApplyEditRows(kEdits, b, e);
    return true;
}

bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    // 4 is the position of the period row within the group, counted from 0 in the order Build adds
    // the rows. Adding or moving a row there means changing this number.
    SetGroupItem(grid, kGroup, 4, TimeText(b.value[kPeriod]));
    return true;
}

// 2 to 65536 ticks, a tie going down. Without a clock a period is kept negated.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        const double hz = TimerClock(family, Source(b));
        FitFromRequest(b, kTyped, [&] {
            // A count of 0 means no fit, and the register word keeps its old value. With LSI at
            // 400 kHz the timer runs at 25 kHz, so 1 ms is 25 ticks and the word becomes 24.
            if (const std::uint32_t count = tz::FitTicks(b.value[kPeriod], hz, kMaxCount, Tie::Down))
                b.word[kPeriodReg] = count - 1;
        });
    }
}

// A negative period is the mark that Derive leaves when the timer has no clock.
bool TimeWrong(const RegImage& b) { return b.value[kPeriod] < 0; }

// A marked period is told as wrong.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // TimeSettingWrong is called only for a marked period, and its result then decides whether the
    // instance passes.
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int, int& blame) {
        return !TimeWrong(b) || TimeSettingWrong(family, entry, blame);
    });
}

// The period moves by a tick of the timer clock.
double TickStep(const ItemPlace& p) { return TickMs(TimerClock(p.family, Source(*p.block))); }

// Zero and negative input is refused, which keeps the minus sign free to serve as the no-clock
// mark.
constexpr ItemSpec kItems[] = {
    {.group = kGroup, .item = "Period (ms)", .takes = NumberAbove(0), .quantity = Quantity::Time, .request = kTyped,
     .codeValue = kPeriod, .step = TickStep},
};

// One fixed text for every setting: it tests both status bits, even when only one of the
// interrupts is enabled.
constexpr const char* kHandler =
    "void FRT_IRQHandler(void)\n"
    "{\n"
    "\tuint16_t status;\n"
    "\n"
    "\tstatus = HAL_FRT_GetStatus(FRT);\t\t\t\t// Get FRT Status\n"
    "\n"
    "\tif (status & 0x01) { // match interrupt  \n"
    "\t\tHAL_FRT_SetStatus(FRT, 0x01);\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\n"
    "\t}\n"
    "\n"
    "\tif (status & 0x02) { // overflow interrupt  \n"
    "\t\tHAL_FRT_SetStatus(FRT, 0x02);\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\n"
    "\t}\n"
    "}\n";

void Generate(FamilyFrame& family, const RegImage& b, int)
{
    const std::uint32_t w = b.word[kMode];
    const std::uint32_t choice = SourceChoice(b);
    family.BeginInitFunction("Init_FRT");
    family.WritePeriLine("// Period : %.6lfms, (%s)", b.value[kPeriod], kSourceTexts[choice]);
    family.WritePeriLine("HAL_FRT_ClockSource(FRT, %s);", kSourceCodes[choice]);
    family.WritePeriLine("HAL_FRT_ModeInit(FRT);");
    family.WritePeriLine("HAL_FRT_SetPeriod(FRT, 0x%08X);", b.word[kPeriodReg]);
    if (Bit(w, kNoMatchClearBit))
        family.WritePeriLine("FRT->MR |= FRT_MR_MCD_Msk;\t//Disable match clear");
    else
        family.WritePeriLine("FRT->MR &= ~(FRT_MR_MCD_Msk);\t//Enable match clear");
    // Either interrupt is enough for the NVIC lines and the handler, so both places below test
    // this one flag.
    const bool irq = Bit(w, kMatchIrqBit) || Bit(w, kOverflowIrqBit);
    if (irq) {
        family.WritePeriLine("");
        if (Bit(w, kOverflowIrqBit))
            family.WritePeriLine("HAL_FRT_OverflowInterrupt(FRT, ENABLE);");
        if (Bit(w, kMatchIrqBit))
            family.WritePeriLine("HAL_FRT_MatchInterrupt(FRT, ENABLE);");
        tz::WriteNvicLines(family, "FRT");
    }
    // The timer is started last, once its clock, period and interrupts are set up.
    family.WritePeriLine("HAL_FRT_Run(FRT, ENABLE);");
    family.EndInitFunction("");
    // The handler is a function of its own, so it is written after Init_FRT has been closed.
    if (irq)
        family.WriteHandlerTemplate(kHandler, 0);
}

// 1 ms.
void Reset(RegImage& frt, int) { frt.value[kPeriod] = 1.0; }

}  // namespace

const Kind kFrtTz{.items = kItems, .build = Build, .change = Change, .refresh = Refresh, .reset = Reset, .check = Check,
                  .derive = Derive, .generate = Generate};
