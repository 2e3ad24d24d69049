// The PFC PWM of CDev_TQ4D35x of the table-driven families.
#pragma once

#include "frame/Kind.h"

extern const Kind kPfcpTd;
