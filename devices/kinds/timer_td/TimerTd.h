// The timers of the table-driven families.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimerTd;
