// SPI0 and SPI1 of the TQ8B80x variant (TQ8B80x, TQ8B85x): a page built in code with what its
// items take (the rate above 0, the delay lengths their 5-bit fields), the baud-rate divider
// fitted from PCLK (the blocks' clock), the pin and clock-mark check, and init_SPI with its
// handler when an interrupt is enabled.
//
// Block: word 2 control (bits 0-1 bit count, 2 clock polarity, 3 data phase, 4 MSB first, 5
// master, 7 SS polarity, 8 SS output, 9 SS masking, 10 loop-back, 11 SS level, 12 manual SS,
// 13-15 Rx, Tx and SS interrupts), word 4 bits 0-15 the baud divider minus 1, word 5 bit 0
// "Enable SPI" (page only), word 6 the start, burst and stop lengths (5 bits each from bit 0);
// value 4 the baud rate in Hz.
#pragma once

#include <cstdint>
#include <string>

#include "Records.h"
#include "frame/Kind.h"

extern const Kind kSpiTq8b80;

namespace spi_tq8b80 {

constexpr int kCtrl = 2, kBaudDivider = 4, kEnable = 5, kDelays = 6;  // words
constexpr int kBaud = 4;                                               // value 4, Hz

// The divider q in 3 .. 256 whose PCLK / q is nearest to value 4 (a tie takes the larger); bits
// 0-15 of word 4 take q - 1 and value 4 the rate q gives. A negative rate is fitted by its
// magnitude, one that is no number as 0. Without a PCLK (0, negative or not finite) a positive
// rate is kept negated and the word left alone.
void FitSpiBaud(RegImage& block, double pclkHz);

}  // namespace spi_tq8b80
