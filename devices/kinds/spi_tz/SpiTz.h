// SPI of the TZ families. So far the block defaults of a new project.
#pragma once

#include "frame/Kind.h"

extern const Kind kSpiTz;
