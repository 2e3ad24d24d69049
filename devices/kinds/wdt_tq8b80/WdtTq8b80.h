// Watchdog of the TQ8B80x variant (TQ8B80x, TQ8B85x). Its page, check, period fit and Init_
// function are not built yet; the block is saved and reset to zero.
#pragma once

#include "frame/Kind.h"

extern const Kind kWdtTq8b80;
