// I2C of the TQ6N families: the TQ6B50x-variant body (descriptor, Init_I2C<n> template, pin-pair
// and rate check) with the handler rows of each class.
#pragma once

#include "frame/Kind.h"
#include "kinds/i2c_tq6b50/I2cTq6b50.h"

// TQ6N50x, TQ6N60x and TQ6N65x: channels 0 and 1 are handled by "I2C$i_Handler"; the blocks
// stay zero in a new project.
extern const Kind kI2cTq6n;
// TQ6W90x: the TQ6B50x record row for row, its "I2C$i_IRQHandler" heads and its defaults
// (own addresses 0x10 and 0x20, 100 kHz) included.
inline constexpr const Kind& kI2cTq6w90 = kI2cTq6b50;
