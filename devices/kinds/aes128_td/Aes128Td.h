// The AES-128 engine of CDev_TQ4D20x: its page and the tables of Init_AES128.
#pragma once

#include "frame/Kind.h"

extern const Kind kAes128Td;
