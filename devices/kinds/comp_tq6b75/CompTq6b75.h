// The comparator pair COMP0/1 of TQ6B75x. Its page and Init_COMP come with its tables.
#pragma once

#include "frame/Kind.h"

extern const Kind kCompTq6b75;
