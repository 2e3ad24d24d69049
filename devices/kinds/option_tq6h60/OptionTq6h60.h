// OPTION page of the TQ6H60x variant: debug and demo options whose choices become the define
// list of the generated IDE project. No check, no derived value and no Init_ function.
#pragma once

#include "frame/Kind.h"

extern const Kind kOptionTq6h60;
