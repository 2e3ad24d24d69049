// UART of the TQ6B50x variant (TQ6B50x, TQ6B40x, TQ6E55x). Only the block defaults are built
// yet: the entries show an empty page, check nothing and generate nothing.
#pragma once

#include "frame/Kind.h"

extern const Kind kUartTq6b50;
