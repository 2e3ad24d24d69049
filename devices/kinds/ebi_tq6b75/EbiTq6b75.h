// The external bus interface of TQ6B75x. Its page and Init_EBI come with its tables.
#pragma once

#include "frame/Kind.h"

extern const Kind kEbiTq6b75;
