// The DAC of TQ6B75x: its page and Init_DAC.
#pragma once

#include "frame/Kind.h"

extern const Kind kDacTq6b75;
