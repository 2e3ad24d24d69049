// The ADC of the table-driven families: page, clock check and Init_ADC functions, one record per
// variant:
// - kAdcTq4d35 (TQ4D35x): inject channel, sampling time per conversion, interrupt enables, and
//   a callback that also takes the instance;
// - kAdcTq4d25 (TQ4D25x) and kAdcTq4d20 (TQ4D20x, the same page with the ADC's own MCCR clock);
// - kAdcTq8d406 (CDev_TQ8D406): calibration, channel words and a handler table.
// The check reports a clock of 0 Hz; it tests no pins.
#pragma once

#include "frame/Kind.h"

extern const Kind kAdcTq4d35;
extern const Kind kAdcTq4d25;
extern const Kind kAdcTq4d20;
extern const Kind kAdcTq8d406;
