// The analog front ends of CDev_TQ8D406 of the table-driven families.
#pragma once

#include "frame/Kind.h"

extern const Kind kAfeTd;
