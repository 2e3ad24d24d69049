// CDev_TQ6N60x: a family of the TQ6N design. Its clock and every peripheral instance live in
// settings blocks; the class is its description on the TQ6N frame.
#pragma once

#include "settings_block/Tq6nFamily.h"

class CDev_TQ6N60x : public Tq6nFamily {
public:
    CDev_TQ6N60x();

    static const char* const PeriDefinitions[];
};
