// Init_TIMER1<n> and Init_TIMER2<n> of the PLL families in the forms that fill a configuration
// structure line by line: the lines of each timer mode in their order and the texts of one
// family's driver, as data. The block is the TQ6B50x-variant timer block
// (shared_tq6b50/TimerParts.h): word 0 control, words 1 and 2 the counts, word 4 the divisor,
// word 6 the clock source, TIMER20's capture source in word 0 bits 9-10.
#pragma once

#include <cstdint>
#include <span>

#include "Records.h"

class FamilyFrame;

namespace pll_timers {

enum class TimerLine : unsigned char {
    Declaration,
    Blank,
    Clock,          // the SCU clock line, when `clockWhen` allows it
    Memset,
    CaptureSource,  // the first instance only
    ClockSelect,
    Prescaler,
    ACount,
    BCount,
    StartLevel,
    CaptureEdge,
    ClearCapture,
    Init,
};

enum class ClockLineWhen : unsigned char {
    InternalClock,  // while the external-clock bit is clear (TIMER1n)
    FirstInstance,  // on instance 0 whatever its clock (TIMER20)
};

// Formats take the instance as "%d" (the lines that name the timer) or the value as "%d"/"%s".
struct TimerCode {
    const char* function;                // "Init_TIMER1%d"
    const char* irq;                     // "TIMER1%d"
    std::span<const TimerLine> modes[4]; // the lines of each mode, in order
    const char* declarations[4];
    const char* inits[4];
    const char* memset;
    const char* clock;
    const char* clockNames[2];           // word 6 0, other
    ClockLineWhen clockWhen;
    const char* clockSelect;
    const char* clockSelectNames[2];     // internal, external clock
    const char* prescaler;
    const char* aCount;
    const char* bCount;
    const char* startLevel;
    const char* startLevelNames[2];      // bit 8 clear (high), set (low)
    const char* captureEdge;
    const char* captureEdgeNames[3];     // a stored 3 is the first
    const char* captureSource;
    const char* captureSourceNames[3];   // a stored 3 is the first
    const char* clearCapture;
    const char* interrupts[2];           // match, capture
    int priority;
    const char* clearCounter;
    const char* start;
    const char* handler;                 // "$i" the instance
};

// The clock source of word 6: 0 the selector, 1 PCLK, 2 the external input. A stored value past
// these, which no page sets, is the first: shown, counted and written as the selector.
std::uint32_t ClockSourceOf(const RegImage& block);

// The lines of the three families' TIMER1n modes: periodic, capture, and both PPG modes.
namespace timer1n_lines {
using L = TimerLine;
inline constexpr TimerLine kPeriodic[] = {L::Declaration, L::Blank,  L::Clock,      L::Memset, L::ClockSelect,
                                          L::Prescaler,   L::ACount, L::StartLevel, L::Init};
inline constexpr TimerLine kCapture[] = {L::Declaration, L::Blank,  L::Clock,       L::Memset, L::ClockSelect,
                                         L::Prescaler,   L::ACount, L::CaptureEdge, L::Init,   L::ClearCapture};
inline constexpr TimerLine kPpg[] = {L::Declaration, L::Blank,  L::Clock,  L::Memset,     L::ClockSelect,
                                     L::Prescaler,   L::ACount, L::BCount, L::StartLevel, L::Init};
}  // namespace timer1n_lines

// The function of instance `n`, then its handler when a match or capture interrupt is set.
void WriteTimerInit(FamilyFrame& family, const RegImage& block, int n, const TimerCode& code);

// WriteTimerInit with one family's texts, as a kind's generator.
template <const TimerCode& C>
void GenerateTimerInit(FamilyFrame& family, const RegImage& block, int n)
{
    WriteTimerInit(family, block, n, C);
}

}  // namespace pll_timers
