// The CRC unit of the table-driven families.
#pragma once

#include "frame/Kind.h"

extern const Kind kCrcTd;
