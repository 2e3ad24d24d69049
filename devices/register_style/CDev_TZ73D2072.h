// CDev_TZ73D2072: the device family TZ73Dx072 on the TZ frame: its peripheral list, settings
// blocks, clock tree and SystemClock_Config form, the orders of recomputation, checks,
// generation and project records. No clock configurator.
#pragma once

#include "register_style/TzFamily.h"

class CDev_TZ73D2072 : public TzFamily {
public:
    CDev_TZ73D2072();

    static const char* const PeriDefinitions[];
};
