// CDev_TQ6N65x: a family of the TQ6N design. Its clock and every peripheral instance live in
// settings blocks; the class is its description on the TQ6N frame.
#pragma once

#include <span>
#include <string>

#include "settings_block/Tq6nFamily.h"

class CDev_TQ6N65x : public Tq6nFamily {
public:
    CDev_TQ6N65x();

    static const char* const PeriDefinitions[];

    // An edit of the SPI page of instance `instance` (the body TQ6E55x shares), its number read
    // as the frame reads the page item's text; an instance without a block changes nothing.
    bool OnSpiPropChanged(const PageEdit& edit, int instance);

    // The SPI blocks: word 0 control, word 1 data control, value[5] the baud rate asked for.
    // Instance 0 has no list entry; SPI1 is instance 1.
    std::span<RegImage> spi;
};
