// Free-run timer of the TQ8B80x variant (TQ8B80x, TQ8B85x). Its page, check, period fit and
// Init_ function are not built yet; the record holds the block defaults.
#pragma once

#include "frame/Kind.h"

extern const Kind kFrtTq8b80;
