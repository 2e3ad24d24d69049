// I2C of the TQ6N families: the TQ6B50x-variant body (descriptor, Init_I2C<n> template, pin-pair
// and rate check) with the handler rows of each class. TQ6W90x takes kI2cTq6b50 as it is.
#pragma once

#include "frame/Kind.h"

// TQ6N50x, TQ6N60x and TQ6N65x: channels 0 and 1 are handled by "I2C$i_Handler"; the blocks
// stay zero in a new project.
extern const Kind kI2cTq6n;
