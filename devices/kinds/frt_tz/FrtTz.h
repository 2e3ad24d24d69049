// Free-run timer of CDev_TZ70D4472. So far the block defaults of a new project: 1 ms.
#pragma once

#include "frame/Kind.h"

extern const Kind kFrtTz;
