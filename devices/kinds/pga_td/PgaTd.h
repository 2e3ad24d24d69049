// The programmable-gain amplifiers of CDev_TQ4D20x of the table-driven families.
#pragma once

#include "frame/Kind.h"

extern const Kind kPgaTd;
