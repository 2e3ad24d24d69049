// SPI of the TQ8B80x variant: the record and its block defaults.
#include "kinds/spi_tq8b80/SpiTq8b80.h"

namespace {

constexpr int kBaudDivider = 4;  // word 4: the baud-rate divider
constexpr int kDelays = 6;       // word 6: the delay register image

void Reset(RegImage& block, int)
{
    block.word[kBaudDivider] = 2;
    block.word[kDelays] = 0x866;
}

}  // namespace

const Kind kSpiTq8b80{.reset = Reset};
