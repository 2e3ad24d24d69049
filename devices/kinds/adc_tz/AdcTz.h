// ADC of the TZ families: one kind for the three classes, a record per class. kAdcTz is
// CDev_TZ73D6136's layout (single, continuous and burst conversion with the burst channel list,
// the MPWM, timer and external trigger channels, the compare register; driver calls without a
// prefix); kAdcTz73d2072 and kAdcTz70d4472 share the sequence layout (sequence triggers, HAL
// calls) and differ in the DMA items, the external clock's name and whether the code names the
// instance (TZ70D4472 writes "AD", "Init_ADC"). The converter runs on MCLK, divided by the block's
// divisor, or on the ADC clock item the family binds to the blocks; the check reports either at
// 0 Hz. The refresh shows the DMA items only while the mode is not single.
//
// Block: word 0 the mode register (trigger source, mode in bits 4-5, burst or sequence count,
// DMA flags), word 2 the clock control (sampling, invert, clock source bit 6, divisor bits 8-14);
// TZ73D6136: words 3 to 5 the trigger channels, word 6 the burst channels, word 9 the interrupt
// enables, word 11 the compare register; the sequence layout: word 3 the sequence triggers,
// word 7 the interrupt enables.
#pragma once

#include "frame/Kind.h"

extern const Kind kAdcTz;
extern const Kind kAdcTz73d2072;
extern const Kind kAdcTz70d4472;
