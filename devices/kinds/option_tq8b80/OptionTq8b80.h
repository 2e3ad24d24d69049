// OPTION of the TQ8B80x variant (TQ8B80x, TQ8B85x): debug and demo options that become the
// define list. Its field table is not built yet; the block is saved and reset to zero.
#pragma once

#include "frame/Kind.h"

extern const Kind kOptionTq8b80;
