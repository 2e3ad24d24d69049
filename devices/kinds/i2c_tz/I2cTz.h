// I2C of the TZ families: the descriptor (TZ73D6136 takes the TQ6B50x-variant descriptor with
// its second own address, shown but never generated; the others have one own address), the
// initialisation and handler tables of each family, the check and Init_I2C<n> (Init_I2C on
// TZ70D4472). Defaults: own address 0x10, second own address 0x20, 100 kHz.
#pragma once

#include "frame/Kind.h"

extern const Kind kI2cTz73d6136;
extern const Kind kI2cTz73d2072;
extern const Kind kI2cTz70d4472;
