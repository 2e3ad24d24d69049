// SPI of the TZ families: the block defaults.
#include "kinds/spi_tz/SpiTz.h"

namespace {

void SpiDefaults(RegImage& spi, int)
{
    spi.word[4] = 2;
    spi.word[6] = 0x00010101;
}

}  // namespace

const Kind kSpiTz{.reset = SpiDefaults};
