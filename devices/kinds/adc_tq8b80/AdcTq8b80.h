// ADC of the TQ8B80x variant (TQ8B80x, TQ8B85x): a page built in code, the clock divider fitted
// to the requested ADC clock from PCLK (the block's clock), the clock-mark check and init_ADC
// with its handler when the interrupt is enabled.
//
// Block: word 1 bits 0-7 the divider minus 1, bits 8-10 the trigger source, bit 11 the start
// source, bit 12 the interrupt, bit 15 "ADC enable" (page only); value 1 the ADC clock in Hz.
#pragma once

#include "Records.h"
#include "frame/Kind.h"

extern const Kind kAdcTq8b80;

namespace adc_tq8b80 {

constexpr int kMode = 1;   // word 1
constexpr int kClock = 1;  // value 1

// The divider n = PCLK / v + 0.5 truncated for the requested clock v (Hz), v held to at most
// 4 MHz and PCLK, then to at least PCLK / 256; bits 0-7 of word 1 take n - 1 and value 1 the
// clock n gives. A negative v is fitted by its magnitude, one that is no number as 0. Without a
// PCLK (0, negative or not finite) v is kept negated and the word left alone.
void FitAdcClock(RegImage& block, double pclkHz);

}  // namespace adc_tq8b80
