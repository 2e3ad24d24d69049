// I2C of TQ6B70x: the TQ6B50x-variant descriptor row for row, its own code and handler tables
// in the older driver names, its blocks all zero in a new project.
#pragma once

#include "frame/Kind.h"

extern const Kind kI2cTq6b70;
