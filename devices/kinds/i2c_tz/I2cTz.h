// I2C of the TZ families. So far the block defaults of a new project: own address 0x10, second
// own address 0x20, 100 kHz.
#pragma once

#include "frame/Kind.h"

extern const Kind kI2cTz;
