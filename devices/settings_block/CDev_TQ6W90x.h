// CDev_TQ6W90x: a family of the TQ6N design with timers TIMER1n/TIMER2n, the watch and
// wake-up timers, and pins of which only some take interrupts. Its clock and every peripheral
// instance live in settings blocks; the class is its description on the TQ6N frame.
#pragma once

#include "settings_block/Tq6nFamily.h"

class CDev_TQ6W90x : public Tq6nFamily {
public:
    CDev_TQ6W90x();

    static const char* const PeriDefinitions[];

    // Port pins offer the modes, pulls and debounce and start as inputs; only the pins wired to
    // the external interrupt lines offer the interrupt items.
    void InitPinCaps(int pin) override;
};
