// The free-run timer of the table-driven families.
#pragma once

#include "frame/Kind.h"

extern const Kind kFrtTd;
