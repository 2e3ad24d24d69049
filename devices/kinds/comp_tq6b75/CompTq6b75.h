// The comparator pair COMP0/1 of TQ6B75x: its page and Init_COMP.
#pragma once

#include "frame/Kind.h"

extern const Kind kCompTq6b75;
