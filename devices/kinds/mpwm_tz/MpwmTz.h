// Motor PWM of the TZ families. So far the block defaults of a new project: a period of 1 ms.
#pragma once

#include "frame/Kind.h"

extern const Kind kMpwmTz;
