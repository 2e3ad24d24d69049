// Timers of the TQ8B80x variant: page, edit, refresh, the count fit, the check and init_TIMER.
#include "kinds/timer_tq8b80/TimerTq8b80.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "TextUtil.h"
#include "frame/FitRequest.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq8b80/TimerSource.h"
#include "kinds/shared_tq8b80/Tq8b80Steps.h"

namespace timer_tq8b80 {

using namespace pages;
using namespace shared_tq8b80;

namespace {

// The three interrupt bits must stay next to each other, with Match0 lowest: GenInitTimer reads
// them as one 3-bit field.
constexpr int kMatch0IrqBit = 8, kMatch1IrqBit = 9, kOverflowIrqBit = 10, kInitialOutputBit = 7;
// Indexed by the stored source code, in the order of the first four names of the "Clock source"
// list: 1/2, 1/4, 1/16 and 1/64 of TCLK.
constexpr double kTclkShares[] = {0.5, 0.25, 0.0625, 0.015625};
// The period and duty as typed, kept apart from the fitted times the page shows.
constexpr RequestSlots kPeriodTyped = TypedValue(kPeriod, 0), kDutyTyped = TypedValue(kDuty, 1);

// Read as signed, so a word such as 0xFFFFFFFF counts as -1 and is caught by the tests for a
// prescaler below 1 instead of passing as a huge divisor.
std::int32_t PrescalerOf(const RegImage& b) { return static_cast<std::int32_t>(b.word[kPrescaler]); }
// Counted from TCLK, which the prescaler divides PCLK into.
bool Divided(const RegImage& b) { return TimerSource(b) < kExternalSource; }
// The page's sixth clock choice and the pin the check looks for both come from here, so they
// cannot differ; timer 3 gives "T3C".
std::string PinOf(int n) { return Sprintf("T%dC", n); }

// ---- Page ----------------------------------------------------------------------------------

constexpr const char* kDivisorItem = "divisor(1~1024)";
// The edit row and the declared range both use this limit, but the item's text spells out 1024
// itself and must be changed along with it.
constexpr int kMaxPrescaler = 1024;
// The position of a name is the code stored in the control word, and the nullptr ends the list.
constexpr const char* kEdges[] = {"Rising edge", "Falling edge", nullptr};
constexpr const char* kModes[] = {"Periodic", "PWM", "One shot", "Capture", nullptr};

bool BuildTimerGrid(FamilyFrame&, PropertyGrid* grid, RegImage& b, int n)
{
    const std::uint32_t w = b.word[kCtrl];
    const std::string pin = PinOf(n);
    // The list borrows the characters of pin, so that string has to live until the Choice call
    // below is done.
    const char* const sources[] = {"TCLK/2", "TCLK/4", "TCLK/16", "TCLK/64", "EXT.(PMUPCSR)", pin.c_str(), nullptr};
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.TwoState("Match0 INT.", kPairDisableEnable, Bit(w, kMatch0IrqBit));
    page.TwoState("Match1 INT.", kPairDisableEnable, Bit(w, kMatch1IrqBit));
    page.TwoState("Overflow INT.", kPairDisableEnable, Bit(w, kOverflowIrqBit));
    page.TwoState("Initial output", kPairLowHigh, Bit(w, kInitialOutputBit));
    // The stored code is turned into a list position first, because the pin is at position 5 but
    // has code 6.
    page.Choice("Clock source", sources, TimerSourceChoice(TimerSource(b)), "Select Timer clock source");
    page.Choice("Clear capture at", kEdges, Field(w, 3, 1), "Select Capture clear at");
    page.Choice("Timer mode", kModes, Field(w, 0, 2), "Select Timer operating mode");
    page.Group("Prescaler reg.");
    page.Text(kDivisorItem, Sprintf("%d", PrescalerOf(b)), "Specifies Prescaler");
    page.Group("General A reg.");
    // The times are given no value here; RefreshTimerGrid fills them in.
    page.Number("Period (ms)", "Specifies Timer period (ms)");
    page.Group("General B reg.");
    page.Number("PWM duty (ms)", "Specifies PWM duty (ms)");
    return true;
}

// Rows are matched by the group and item texts of the page. The two times go to their request
// slots, not to the fitted values, so FitTimers can start again from what was typed. "Clock
// source" is left out because its list position is not its code.
constexpr EditRow kEdits[] = {
    {"Control reg.", "Match0 INT.", EditAction::Flag, kCtrl, kMatch0IrqBit},
    {"Control reg.", "Match1 INT.", EditAction::Flag, kCtrl, kMatch1IrqBit},
    {"Control reg.", "Overflow INT.", EditAction::Flag, kCtrl, kOverflowIrqBit},
    {"Control reg.", "Initial output", EditAction::Flag, kCtrl, kInitialOutputBit},
    {"Control reg.", "Clear capture at", EditAction::Field, kCtrl, 3, 1},
    {"Control reg.", "Timer mode", EditAction::Field, kCtrl, 0, 2},
    {"General A reg.", "Period (ms)", EditAction::Time, kPeriodTyped.request},
    {"General B reg.", "PWM duty (ms)", EditAction::Time, kDutyTyped.request},
    {"Prescaler reg.", kDivisorItem, EditAction::Divisor, kPrescaler, 0, 1, kMaxPrescaler},
};

// The sixth clock choice (the pin) stores code 6.
bool OnTimerPropChanged(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    if (ApplyEditRows(kEdits, b, e))
        return true;
    if (EqualsNoCase(e.group, "Control reg.") && EqualsNoCase(e.item, "Clock source"))
        SetTimerSource(b, e.choice);
    return true;
}

// Times counted from the pin have no known length: "-".
bool RefreshTimerGrid(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    // The 0 is the item's position in the group, so a row added above the divisor would shift it.
    SetGroupItem(grid, "Prescaler reg.", 0, Sprintf("%d", PrescalerOf(b)));
    ShowTimerTimes(grid, "General A reg.", b, std::array{kPeriod});
    ShowTimerTimes(grid, "General B reg.", b, std::array{kDuty});
    return true;
}

// ---- Recomputation -------------------------------------------------------------------------

void FitTimers(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    const std::span<RegImage> blocks = family.Blocks(blockSpec.id);
    for (std::size_t n = 0; n < blocks.size(); ++n) {
        RegImage& b = blocks[n];
        const std::int32_t prescaler = PrescalerOf(b);
        // A prescaler below 1 divides nothing and gives a TCLK of 0; 48 MHz with prescaler 48
        // gives 1 MHz.
        b.value[kTclk] = prescaler >= 1 ? DividedClock(pclk, static_cast<std::uint32_t>(prescaler)) : 0.0;
        const double f = TimerClockHz(b, pclk, family.ClockHz({Clock::External, ExternalClockOf(static_cast<int>(n))}));
        // Starting from the typed time each pass keeps rounding from building up when the clock
        // changes several times.
        for (const RequestSlots& typed : {kPeriodTyped, kDutyTyped})
            FitFromRequest(b, typed, [&] { FitTimerCount(b, typed.shown, f); });
    }
}

// ---- Check ---------------------------------------------------------------------------------

// The pin "TnC" a pin clock needs, the pin on two pins in any mode, then a marked time of an
// internal or external clock; a prescaler below 1 of a divided clock is told by the frame, from
// the page's declaration.
bool CheckTimer(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int n, int& blame) {
        const std::string pin = PinOf(n);
        if (TimerPinClock(b) && !PinsSelected(family, entry, {pin}, blame))
            return false;
        // A pin used twice is reported without leaving, so the times are still checked in the same
        // pass.
        bool ok = true;
        if (family.CountPinsUsing(pin) > 1) {
            family.LogMessage("%s : %s is selected more than 1 pin", entry, pin);
            blame = family.FindPeri(entry);
            ok = false;
        }
        if (TimerPinClock(b) || (Divided(b) && DivisorUnset(b.word[kPrescaler])))
            return ok;
        if (AnyTimeMarked(b, {kPeriod, kDuty}))
            return TimeSettingWrong(family, entry, blame);
        return ok;
    });
}

// ---- Generation ----------------------------------------------------------------------------

constexpr const char* kHandler =
    "void TIMER$i_Handler(void)\n"
    "{\n"
    "\tTIMER_Type\t*timer_type;\n"
    "\ttimer_type = TIMER_Get_Object($i);\n"
    "\ttimer_type->CON |= (0x07 << 12);\n"
    "\t//TO DO: Add your code from here. for error processing\n"
    "\t\n"
    "}\n";

// The prescaler is written as it stands, a reset timer's 0 included ("0 - 1").
void GenInitTimer(FamilyFrame& family, const RegImage& b, int n)
{
    const std::uint32_t c = b.word[kCtrl];
    // One test covers Match0, Match1 and overflow: a control word of 0x200 gives 2, so Match1
    // alone is enough. The result decides on the declaration, the NVIC lines and the handler
    // together, as the NVIC lines need the variable declared at the top.
    const bool irq = Field(c, kMatch0IrqBit, 3) != 0;
    family.BeginInitFunction("init_TIMER%d", n);
    family.WritePeriLine("TIMER_Type *timer_type;");
    if (irq)
        family.WritePeriLine("NVIC_IntrConfig nvic_config;");
    family.WritePeriLine("");
    family.WritePeriLine("TIMER_Stop(%d);", n);
    family.WritePeriLine("timer_type = TIMER_Get_Object(%d);", n);
    // The flags at bits 12 to 14 are cleared while the timer is stopped, before the next line
    // writes the whole control word.
    family.WritePeriLine("timer_type->CON = 0x7 << 12;\t\t//Clear Interrupt flags");
    family.WritePeriLine("timer_type->CON = 0x%08X;", c);
    family.WritePeriLine("timer_type->PRS = %d - 1;", PrescalerOf(b));
    family.WritePeriLine("timer_type->GRA = 0x%08X;", b.word[kGeneralA]);
    family.WritePeriLine("timer_type->GRB = 0x%08X;", b.word[kGeneralB]);
    if (irq) {
        family.WritePeriLine("");
        WriteNvicConfig(family, Sprintf("IRQ_TIMER%d", n), Sprintf("TIMER%d", n));
        family.WritePeriLine("");
    }
    family.WritePeriLine("timer_type->CMD = 0x00000002;\t// Clear counter");
    family.WritePeriLine("TIMER_Start(%d);\t// Timer run", n);
    family.EndInitFunction("");
    // The handler comes after the init function is closed, since it is a function of its own.
    if (irq)
        family.WriteHandlerTemplate(kHandler, n);
}

// ---- What the page's items take ---------------------------------------------------------------

// The tick of the timer's clock, the step of its nearest fit; none counted from the pin or with
// a prescaler that divides nothing.
double TickStep(const ItemPlace& p)
{
    const RegImage& b = *p.block;
    const double f = TimerClockHz(b, p.family.BlockClockHz(*p.blocks),
                                  p.family.ClockHz({Clock::External, ExternalClockOf(p.instance)}));
    // TimerClockHz answers infinity for a prescaler below 1, which has no tick to step by.
    return std::isfinite(f) ? TickMs(f) : 0.0;
}

bool CountsItsClock(const ItemPlace& p) { return !TimerPinClock(*p.block); }
bool DividesPclk(const ItemPlace& p) { return Divided(*p.block); }

// The typed slot and the fitted value come from the same RequestSlots, so an item cannot pair the
// request of one time with the value of the other.
constexpr ItemSpec TimeSpec(const char* group, const char* item, const RequestSlots& typed)
{
    return {.group = group, .item = item, .takes = NumberAbove(0), .quantity = Quantity::Time, .request = typed,
            .codeValue = typed.shown, .step = TickStep, .inForce = CountsItsClock};
}

// The times keep their meaning in every mode: the code writes both registers in each.
constexpr ItemSpec kItems[] = {
    {.group = "Control reg.", .item = "Timer mode", .mode = true},
    {.group = "Prescaler reg.", .item = kDivisorItem, .takes = WholeFrom(1, kMaxPrescaler),
     .quantity = Quantity::Divisor, .askedWord = kPrescaler, .inForce = DividesPclk},
    TimeSpec("General A reg.", "Period (ms)", kPeriodTyped),
    TimeSpec("General B reg.", "PWM duty (ms)", kDutyTyped),
};

}  // namespace

// Timers 0 and 1 take external clock 0, timers 2 to 5 take 1, and those from 6 on take 2.
int ExternalClockOf(int timer) { return timer < 2 ? 0 : timer < 6 ? 1 : 2; }

// The two special results differ: 0 means no known clock, infinity a prescaler that divides
// nothing, and FitTimerCount treats them differently. The sources are tested from the highest code
// down, so only the divided ones reach the share table.
double TimerClockHz(const RegImage& b, double pclkHz, double externalHz)
{
    const std::uint32_t code = TimerSource(b);
    if (code >= kPinSource)
        return 0.0;
    if (code >= kExternalSource)
        return externalHz;
    // Written as a negated comparison so that NaN is refused as well.
    if (!(pclkHz > 0) || !std::isfinite(pclkHz))
        return 0.0;
    const std::int32_t prescaler = PrescalerOf(b);
    if (prescaler < 1)
        return std::numeric_limits<double>::infinity();
    // With PCLK at 48 MHz, prescaler 48 and TCLK/4 this gives 48000000 / 48 * 0.25 = 250000 Hz.
    return pclkHz / prescaler * kTclkShares[code];
}

// The index i names both the register word and the time that belongs to it, so the count and its
// length in ms are always changed as a pair.
void FitTimerCount(RegImage& b, int i, double f)
{
    if (i < 0 || i >= kRegWords)
        return;
    std::uint32_t& word = b.word[i];
    double& t = b.value[i];
    if (f == std::numeric_limits<double>::infinity()) {
        // Only the low 16 bits are cleared; the rest of the word stays.
        SetField(word, 0, 16, 0);
        t = 0.0;
        return;
    }
    // A clock so slow that its tick has no finite length counts no time either.
    if (KeptWithoutClock(f, t))
        return;
    const double tick = 1000.0 / f;
    // The sign is dropped, so a negative time is fitted by its size. The limits 2 to 65536 let the
    // stored count less one fit in 16 bits. At 250000 Hz the tick is 0.004 ms, so 1.001 ms becomes
    // 250 counts, 249 is stored and the time reads back as 1 ms.
    const std::uint32_t c = NearestCount(std::fabs(t), tick, 2, 65536);
    SetField(word, 0, 16, c - 1);
    t = c * tick;
}

}  // namespace timer_tq8b80

using namespace timer_tq8b80;

// The initializers must keep the order in which Kind declares its members, as C++ requires;
// members not named here keep their defaults.
const Kind kTimerTq8b80{.items = kItems, .build = BuildTimerGrid, .change = OnTimerPropChanged,
                        .refresh = RefreshTimerGrid, .check = CheckTimer, .derive = FitTimers, .generate = GenInitTimer};
