// CDev_TZ70D4472: the device family TZ70D4x72 on the TZ frame: its peripheral list, settings
// blocks, clock tree without a PLL and its SystemClock_Config form, the orders of
// recomputation, checks, generation and project records. No clock configurator.
#pragma once

#include "register_style/TzFamily.h"

class CDev_TZ70D4472 : public TzFamily {
public:
    CDev_TZ70D4472();

    static const char* const PeriDefinitions[];

    // Port pins offer the four modes and pull-up and debounce; PC0, PC1, PC10 and PC11 start as
    // inputs with pull-up, every other port pin as analog.
    void InitPinCaps(int pin) override;
};
