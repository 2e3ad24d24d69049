// I2C of the TQ6H60x variant: its field table, the own-address defaults, the pin-pair check and
// Init_I2C<n> with its handler from the code tables.
#pragma once

#include "frame/Kind.h"

extern const Kind kI2cTq6h60;
