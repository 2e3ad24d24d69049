// SPI0 and SPI1 of the TQ8B80x variant (TQ8B80x, TQ8B85x). Their page, check, baud-rate fit and
// Init_ functions are not built yet; the record holds the block defaults.
#pragma once

#include "frame/Kind.h"

extern const Kind kSpiTq8b80;
