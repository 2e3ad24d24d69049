// CDev_TQ6B40x: the device family TQ6B40x, a TQ6B50x with fewer I2C, timer and USART
// channels. It keeps every block, page, check and generator of TQ6B50x; its own are the
// peripheral list, the clock view's differences and a second define string.
#pragma once

#include <string>

#include "tq6b50/CDev_TQ6B50x.h"

class CDev_TQ6B40x : public CDev_TQ6B50x {
public:
    CDev_TQ6B40x();

    static const char* const PeriDefinitions[];

    std::string classDefines40x;  // second define string of this family; empty
};
