// PWM0 to PWM7 of the TQ8B80x variant (TQ8B80x, TQ8B85x) and their two prescalers (blocks
// without a list entry; channels 0-3 run from prescaler 0, 4-7 from prescaler 1): the channel
// page, which also edits its group's prescaler, the prescaler fit (nearest output frequency from
// PCLK, the prescaler blocks' clock), the channel fit of the period and duty, the check and
// init_PWM with its handler when the periodic interrupt is enabled.
//
// Prescaler block: word 0 bits 0-14 the divider minus 1, word 1 the channel whose page its
// frequency was typed into plus 1 (0: none), value 0 the output frequency in Hz.
// Channel block: word 0 control (bit 1 sync, 3 inverted output, 5-7 clock select, 8 periodic
// interrupt), words 2 and 3 bits 0-15 the period and duty counts minus 1; value 2 the period in
// ms, value 3 the duty in %.
#pragma once

#include <cstdint>

#include "Records.h"
#include "frame/Kind.h"

// The channels; their derived step also fits the prescalers.
extern const Kind kPwmTq8b80;
// The prescalers: zeroed, saved and loaded; the channels fit, show and edit them.
extern const Kind kPwmPrescalerTq8b80;

namespace pwm_tq8b80 {

// The family's id of the prescaler blocks.
inline constexpr const char* kPrescalerBlocks = "PWMPRS";

constexpr int kCtrl = 0, kPeriodCount = 2, kDutyCount = 3;  // channel words
constexpr int kPeriod = 2, kDuty = 3;                       // channel values
constexpr int kPrescalerHz = 0;                             // prescaler value 0, word 0
constexpr int kTypedOn = 1;                                 // prescaler word 1

// The prescaler of channel n.
constexpr int PrescalerOf(int channel) { return channel < 4 ? 0 : 1; }

// The divider q in 1 .. 32768 whose PCLK / q is nearest to value 0 (a tie takes the larger;
// a request held to PCLK / 32768 .. PCLK, so 0 gives the slowest); bits 0-14 of word 0 take
// q - 1 and value 0 the frequency q gives. A negative request is fitted by its magnitude, one
// that is no number as 0. Without a PCLK the request is kept negated and the word left alone.
void FitPrescaler(RegImage& prescaler, double pclkHz);

// The channel clock: the prescaler's frequency / 2, 4, 8 or 16 by clock select 0 to 3; 0 for
// 4 to 7 and for a prescaler whose frequency is not positive.
double ChannelClockHz(const RegImage& channel, double prescalerHz);

// The period fitted to 1 .. 65536 ticks of `hz` (nearest, a tie takes the larger), then the duty
// (held to 100 %) to the nearest count of at least one tick. Without a clock both are kept
// negated and the counts left alone.
void FitChannel(RegImage& channel, double hz);

}  // namespace pwm_tq8b80
