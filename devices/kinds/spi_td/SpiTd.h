// SPI of the table-driven families, one record per variant:
// - kSpiTq4d (TQ4D25x, TQ4D35x): the TQ4D page and code; missing and doubled pins fail the
//   check and blame the port of the pin;
// - kSpiTq4d20x (TQ4D20x): the same page and code; missing pins are only listed;
// - kSpiTq8d406 (CDev_TQ8D406): its own page, delay and DMA items, a handler table; missing
//   pins are only listed.
#pragma once

#include "frame/Kind.h"

extern const Kind kSpiTq4d;
extern const Kind kSpiTq4d20x;
extern const Kind kSpiTq8d406;
