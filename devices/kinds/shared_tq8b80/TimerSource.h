// The clock source of the TQ8B80x-variant and TZ timers, bits 4-6 of control word 0: codes 0-3
// a divided clock, 4 and 5 an external clock, 6 and 7 the timer's pin; and the page steps on it.
#pragma once

#include <cstdint>
#include <span>

#include "Records.h"

class PropertyGrid;

namespace shared_tq8b80 {

constexpr int kTimerCtrl = 0;
constexpr std::uint32_t kExternalSource = 4;  // codes 4 and 5
constexpr std::uint32_t kPinSource = 6;       // codes 6 and 7

std::uint32_t TimerSource(const RegImage& block);
bool TimerPinClock(const RegImage& block);

// The page choice of a code: 4 and 5 show the fifth, 6 and 7 the sixth.
std::uint32_t TimerSourceChoice(std::uint32_t code);
// Stores page choice 0 .. 5, the sixth (the pin) as code 6; another choice changes nothing.
void SetTimerSource(RegImage& block, int choice);

// The times value[i] of `times` as the items of `group` from the first; "-" while the pin clocks
// the timer, its times being unknown.
void ShowTimerTimes(PropertyGrid* grid, const char* group, const RegImage& block, std::span<const int> times);

}  // namespace shared_tq8b80
