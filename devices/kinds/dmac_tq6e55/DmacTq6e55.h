// The two DMA channels of TQ6E55x: the descriptor table (page, edits, refresh through the
// field engine) and Init_DMAC<n> from its code table, with the channels' shared interrupt
// handler function.
#pragma once

#include "frame/Kind.h"

extern const Kind kDmacTq6e55;
