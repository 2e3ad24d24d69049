// The fit of a requested timer period to a counter, which the timer kinds of many families use.
#pragma once

#include <cstdint>

#include "Records.h"

// Fits the requested period value[index] (ms) to a count in word[index] and stores the achieved period.
void FitTimerPeriod(RegImage& block, int width, int index, int offset, double clockHz);

// Which of two counts as near a fit takes.
enum class Tie { Up, Down };

// The count of ticks nearest to `ms` (a tie goes up, or down) after `ms` is held to
// [minTicks, maxTicks] ticks of `tickMs`; a time that is not a number counts as 0.
std::uint32_t NearestCount(double ms, double tickMs, double minTicks, double maxTicks, Tie tie = Tie::Up);

// `hz` when a counter can count it (above 0, with a tick of finite length), else 0.
double CountingClock(double hz);
// The length in ms of one tick of `hz`; 0 when it is no counting clock.
double TickMs(double hz);
