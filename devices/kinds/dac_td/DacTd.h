// The DAC outputs of CDev_TQ4D35x ("DAC0", "DAC1"): page, pin check and Init_DAC.
#pragma once

#include "frame/Kind.h"

extern const Kind kDacTd;
