// SPI of the TQ6N families: block defaults and the TQ6N65x edit.
#include "kinds/spi_tq6n/SpiTq6n.h"

#include "kinds/spi_tq6n65/SpiPage.h"

namespace {

// Word 4 bits 0-9: the baud-rate register, the divisor minus 1 (recomputed from the rate).
void Reset(RegImage& block, int)
{
    block.word[4] = 2;
}

bool Change(FamilyFrame&, RegImage& block, const PageEdit& edit, int)
{
    return OnSpiPropChanged(block, edit.group, edit.item, edit.value, edit.choice);
}

}  // namespace

const Kind kSpiTq6n60{.reset = Reset};
const Kind kSpiTq6n65{.change = Change, .reset = Reset};
