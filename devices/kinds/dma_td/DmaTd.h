// The DMA channels of the table-driven families: CDev_TQ8D406's "DMA0" to "DMA7" pages and
// Init_DMAC<n>; the TQ4D families' fifteen blocks, which are only kept.
#pragma once

#include "frame/Kind.h"

extern const Kind kDmaTd;
