// The AES-128 unit of CDev_TQ4D20x of the table-driven families.
#pragma once

#include "frame/Kind.h"

extern const Kind kAes128Td;
