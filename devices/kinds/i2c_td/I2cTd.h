// I2C of the table-driven families: the TQ4D variant and the CDev_TQ8D406 variant (which adds a
// baud-rate field).
#pragma once

#include "frame/Kind.h"

extern const Kind kI2cTq4d;
extern const Kind kI2cTq8d406;
