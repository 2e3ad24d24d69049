// The external bus interface of TQ6B75x: its page of four banks and Init_EBI.
#pragma once

#include "frame/Kind.h"

extern const Kind kEbiTq6b75;
