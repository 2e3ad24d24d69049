// The timers of TQ6B75x: their pages, input clock, divided clock, period and duty of every
// block (listed or not), the divisors they declare, the clock and TIMER30 time checks and the
// Init_ functions with their handlers.
#include "kinds/timer_tq6b75/TimerTq6b75.h"

#include <cstdint>
#include <string>

#include "PropertyGrid.h"
#include "frame/FamilyFrame.h"
#include "frame/KindSteps.h"
#include "kinds/shared_tq6b75/ClockSources.h"
#include "kinds/timer_tq6b75/Timer30Tables.h"
#include "kinds/timer_tq6b75/TimerTables.h"

using namespace tq6b75;

namespace {

// Word 1 bit 0 counts from the ECn pin, whose rate is unknown.
bool CountsExternalPin(const RegImage& timer) { return (timer.word[1] & 1u) != 0; }

// The four values from the input clock: divided by word 5, period word 2 and duty word 3 in
// counts of the divided clock.
void SetTimerValues(RegImage& timer, double input)
{
    const double divided = DividedClock(input, timer.word[5]);
    timer.value[kTimerInputValue] = input / 1000000.0;
    timer.value[kTimerDividedValue] = divided / 1000000.0;
    timer.value[kTimerPeriodValue] = CountsToMs(timer.word[2], divided);
    timer.value[kTimerDutyValue] = CountsToMs(timer.word[3], divided);
}

// TIMER1n: the source of word 7 divided by word 8 (the block's own TEXT1CSEL and TEXT1DIV);
// a value past the sources is no clock.
void DeriveTimer1(FamilyFrame& family, const BlockSpec& blockSpec)
{
    for (RegImage& timer : family.Blocks(blockSpec.id)) {
        const std::uint32_t source = timer.word[7];
        const double hz = source < std::size(kClockSources) ? family.ClockHz({kClockSources[source]}) : 0.0;
        SetTimerValues(timer, CountsExternalPin(timer) ? 0.0 : DividedClock(hz, timer.word[8]));
    }
}

// Each TIMER2n instance counts a clock of its own.
void DeriveTimer2(FamilyFrame& family, const BlockSpec& blockSpec)
{
    int instance = 0;
    for (RegImage& timer : family.Blocks(blockSpec.id)) {
        const double clock = family.InstanceClockHz(blockSpec, instance++);
        SetTimerValues(timer, CountsExternalPin(timer) ? 0.0 : clock);
    }
}

void DeriveTimer4(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double clock = family.BlockClockHz(blockSpec);
    for (RegImage& timer : family.Blocks(blockSpec.id))
        SetTimerValues(timer, CountsExternalPin(timer) ? 0.0 : clock);
}

// A timer counted from its own clock (not its ECn pin) whose divisors divide it (the frame tells
// one of 0 from its declaration), but whose clock does not run: the settings of its page (TIMER1n
// sets its clock there) or the Clock page that start it.
template <bool kOwnClock>
bool CheckTimerClock(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& timer, int, int& blame) {
        if (CountsExternalPin(timer) || (kOwnClock && DivisorUnset(timer.word[8])) || DivisorUnset(timer.word[5]))
            return true;
        if (timer.value[kTimerInputValue] > 0)
            return true;
        blame = family.FindPeri(kOwnClock ? entry : std::string("Clock"));
        return ClockZeroTold(family, entry, [&timer] { return timer.value[kTimerInputValue] > 0; });
    });
}

// A timer counted from its ECn pin runs at a rate the page cannot know: its clock, divided clock,
// period and duty show "-", as the times of a pin clock do in every family.
template <const auto& Rows>
bool RefreshTimer(FamilyFrame& family, PropertyGrid* grid, RegImage& timer, int)
{
    family.RefreshFieldGrid(grid, timer, Rows.data());
    if (grid && CountsExternalPin(timer))
        for (const char* item : {"TCLKIN(MHz)", "Freq. (MHz)", "Period (ms)", "PWM duty (ms)"})
            if (Property* shown = grid->findItem(item))
                shown->setValueText("-");
    return true;
}

// The divisors divide the timer's own clock only.
bool CountsItsClock(const ItemPlace& p) { return !CountsExternalPin(*p.block); }

constexpr ItemSpec DivisorSpec(const char* group, const char* item, double largest, int word)
{
    return {.group = group, .item = item, .takes = WholeFrom(1, largest), .quantity = Quantity::Divisor,
            .askedWord = word, .inForce = CountsItsClock};
}

constexpr ItemSpec kPrescalerItems[] = {DivisorSpec("Prescaler reg.", "Divisor", 4096, 5)};
// TEXT1DIV first: it divides the clock the Divisor divides again.
constexpr ItemSpec kTimer1Items[] = {DivisorSpec("MCCR1 Clock reg.", "TEXT1DIV", 255, 8),
                                     DivisorSpec("Prescaler reg.", "Divisor", 4096, 5)};

// With T30CLK (word 0 bit 14) 0, the first of doubles 1 to 4 below 0.
bool Timer3Times(FamilyFrame& family, const std::string& entry, const RegImage& timer, int& blame)
{
    if ((timer.word[0] & (1u << 14)) != 0)
        return true;
    for (int i = 1; i <= 4; ++i)
        if (timer.value[i] < 0)
            return TimeSettingWrong(family, entry, blame);
    return true;
}

bool CheckTimer3(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinTest, Timer3Times);
}

void GenerateTimer1(FamilyFrame& family, const RegImage& block, int n)
{
    WriteInit(family, block, n, kTimer1Tq6b75, {"Init_TIMER1%d", InitTail::TemplateWhenIrq});
}

void GenerateTimer2(FamilyFrame& family, const RegImage& block, int n)
{
    WriteInit(family, block, n, kTimer2Tq6b75, {"Init_TIMER2%d", InitTail::TemplateWhenIrq});
}

void GenerateTimer3(FamilyFrame& family, const RegImage& block, int n)
{
    WriteInit(family, block, n, kTimer3Tq6b75, {"Init_TIMER3%d", InitTail::TemplateWhenIrq});
}

void GenerateTimer4(FamilyFrame& family, const RegImage& block, int n)
{
    WriteInit(family, block, n, kTimer4Tq6b75, {"Init_TIMER4%d", InitTail::TemplateWhenIrq});
}

}  // namespace

using namespace timer_tables;
using namespace timer30_tables;

const Kind kTimer1Tq6b75{.fields = kTimer1FieldRows.data(), .items = kTimer1Items,
                         .refresh = RefreshTimer<kTimer1FieldRows>, .check = CheckTimerClock<true>,
                         .derive = DeriveTimer1, .generate = GenerateTimer1, .body = kTimer1Code,
                         .callback = kTimer1Handler};
const Kind kTimer2Tq6b75{.fields = kTimer2FieldRows.data(), .items = kPrescalerItems,
                         .refresh = RefreshTimer<kTimer2FieldRows>, .check = CheckTimerClock<false>,
                         .derive = DeriveTimer2, .generate = GenerateTimer2, .body = kTimer2Code,
                         .callback = kTimer2Handler};
const Kind kTimer3Tq6b75{.fields = kTimer3Fields, .check = CheckTimer3, .generate = GenerateTimer3,
                         .body = kTimer3Code, .callback = kTimer3Handler};
const Kind kTimer4Tq6b75{.fields = kTimer4FieldRows.data(), .items = kPrescalerItems,
                         .refresh = RefreshTimer<kTimer4FieldRows>, .check = CheckTimerClock<false>,
                         .derive = DeriveTimer4, .generate = GenerateTimer4, .body = kTimer4Code,
                         .callback = kTimer4Handler};
