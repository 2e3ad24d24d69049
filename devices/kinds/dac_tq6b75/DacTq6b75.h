// The DAC of TQ6B75x. Its page and Init_DAC come with its tables.
#pragma once

#include "frame/Kind.h"

extern const Kind kDacTq6b75;
