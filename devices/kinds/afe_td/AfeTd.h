// The analog front ends of CDev_TQ8D406 ("AFE0" to "AFE3"): page, and Init_AFE with its
// interrupt handler when an interrupt type is chosen.
#pragma once

#include "frame/Kind.h"

extern const Kind kAfeTd;
