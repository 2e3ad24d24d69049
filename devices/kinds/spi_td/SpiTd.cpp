// SPI of the table-driven families: block defaults and the speed step.
#include "kinds/spi_td/SpiTd.h"

#include "table_driven/TableDrivenFamily.h"

namespace {

// Transfer-rate choice 2; bits 0, 8 and 16 of word 6 set.
void ResetSpi(RegImage& b, int)
{
    b.word[4] = 2;
    b.word[6] = 0x10101;
}

// Without a main clock an SPI speed cannot be reached: the requested rate is marked negative.
void DeriveSpi(FamilyFrame& family, const BlockSpec& spec)
{
    const TableDrivenFamily& td = HostOf<TableDrivenFamily>(family);
    for (RegImage& spi : family.Blocks(spec.id))
        if (td.freq[kMclk] == 0.0 && spi.value[4] > 0)
            spi.value[4] = -spi.value[4];
}

constexpr Kind MakeSpi()
{
    Kind k{};
    k.reset = ResetSpi;
    k.derive = DeriveSpi;
    return k;
}

}  // namespace

const Kind kSpiTd = MakeSpi();
