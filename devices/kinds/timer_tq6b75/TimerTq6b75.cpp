// The timers of TQ6B75x: their pages, input clock, divided clock, period and duty of every
// block (listed or not), the TIMER30 time check and the Init_ functions with their handlers.
#include "kinds/timer_tq6b75/TimerTq6b75.h"

#include <cstdint>
#include <string>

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

// A timer counted from its own clock (not its ECn pin): its divisors of 0, or a clock that does
// not run with the Clock page's setting that moves it (TIMER1n sets its clock on its own page).
template <bool kOwnClock>
bool CheckTimerClock(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& timer, int n, int& blame) {
        if (CountsExternalPin(timer))
            return true;
        if ((kOwnClock && DivisorTold(family, entry, "TEXT1DIV", timer.word[8], 255, blame)) ||
            DivisorTold(family, entry, "Divisor", timer.word[5], 4096, blame))
            return false;
        if (timer.value[kTimerInputValue] > 0)
            return true;
        (void)n;
        blame = family.FindPeri(kOwnClock ? entry : std::string("Clock"));
        return ClockZeroTold(family, entry, [&timer] { return timer.value[kTimerInputValue] > 0; });
    });
}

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

const Kind kTimer1Tq6b75{.fields = kTimer1FieldRows.data(), .check = CheckTimerClock<true>, .derive = DeriveTimer1,
                         .generate = GenerateTimer1, .body = kTimer1Code, .callback = kTimer1Handler};
const Kind kTimer2Tq6b75{.fields = kTimer2FieldRows.data(), .check = CheckTimerClock<false>, .derive = DeriveTimer2,
                         .generate = GenerateTimer2, .body = kTimer2Code, .callback = kTimer2Handler};
const Kind kTimer3Tq6b75{.fields = kTimer3Fields, .check = CheckTimer3, .generate = GenerateTimer3,
                         .body = kTimer3Code, .callback = kTimer3Handler};
const Kind kTimer4Tq6b75{.fields = kTimer4FieldRows.data(), .check = CheckTimerClock<false>, .derive = DeriveTimer4,
                         .generate = GenerateTimer4, .body = kTimer4Code, .callback = kTimer4Handler};
