// I2C of the table-driven families, one record per variant:
// - kI2cTq4d (TQ4D25x, TQ4D35x): pin problems blame the port of the pin;
// - kI2cTq4d20x (TQ4D20x): the same page and code; pin problems blame the I2C entry itself;
// - kI2cTq8d406 (CDev_TQ8D406): the TQ4D page and body with its own address item, eight
//   priority levels and a baud-rate default; pin problems blame the I2C entry itself.
#pragma once

#include "frame/Kind.h"

extern const Kind kI2cTq4d;
extern const Kind kI2cTq4d20x;
extern const Kind kI2cTq8d406;
