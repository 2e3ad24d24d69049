// SPI of the TZ families: one kind, a record per class (kSpiTz CDev_TZ73D6136's "SPI0" and "SPI1"
// with driver calls without prefix; kSpiTz73d2072 and kSpiTz70d4472 the one "SPI" with HAL calls,
// "Master/Slave" before "Transmit 1st", and on TZ70D4472 no DMA interrupts), each with its pin
// check; the page declares the rate (above 0) with what BR gives and each delay a byte. The baud
// divider is fitted to the clock the family binds (MCLK) by the same rule as the PLL families' SPI.
//
// Block: word 2 the control bits (0-1 bit count, 2 clock polarity, 3 clock phase, 4 MSB first,
// 5 master, 8-13 SS settings and loop-back, 14-18 interrupts), word 4 bits 0-15 BR (the clock is
// divided by BR + 1), word 5 bit 0 enable, word 6 the start, burst and stop delays; value 4 the
// requested rate, replaced by the achieved rate (below 0 while no clock can give it).
#pragma once

#include "frame/Kind.h"

extern const Kind kSpiTz;
extern const Kind kSpiTz73d2072;
extern const Kind kSpiTz70d4472;
