// SPI of the table-driven families: block defaults, the speed step, the check and Init_SPI.
#include "kinds/spi_td/SpiTd.h"

#include "kinds/spi_td/SpiTables.h"
#include "frame/KindSteps.h"

namespace {

using namespace spi_td;

// Transfer-rate choice 2; bits 0, 8 and 16 of word 6 set.
void ResetSpi(RegImage& b, int)
{
    b.word[4] = 2;
    b.word[6] = 0x10101;
}

// Without a main clock an SPI speed cannot be reached: the requested rate is marked negative.
void DeriveSpi(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double mclk = family.ClockHz({Clock::Mclk});
    for (RegImage& spi : family.Blocks(blockSpec.id))
        if (mclk == 0.0 && spi.value[4] > 0)
            spi.value[4] = -spi.value[4];
}

// A speed marked negative by the recompute has no clock to run on.
bool SpeedTest(FamilyFrame& family, const std::string& entry, const RegImage& block, int& blame)
{
    return !(block.value[4] < 0) || TimeSettingWrong(family, entry, blame);
}

// TQ4D25x/35x report missing and doubled pins against the pin's port; CDev_TQ8D406 and TQ4D20x
// only list missing pins, which neither fails the check nor blames an entry.
constexpr FamilyFrame::PinRule kPortOfPin{};
constexpr FamilyFrame::PinRule kMissingOnly{true, false, false, FamilyFrame::Blame::None, nullptr};

template <const FamilyFrame::PinRule& kRule>
bool CheckSpi(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kRule, SpeedTest);
}

void GenerateTq4d(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, {kTq4dFields, kTq4dBody, nullptr, kTq4dCallback}, {"Init_SPI%d", InitTail::TemplateAlways});
}

void GenerateTq8d406(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, {kTq8d406Fields, kTq8d406Body, kTq8d406Handler, nullptr}, {"Init_SPI%d", InitTail::TableAlways});
}

}  // namespace

const Kind kSpiTq4d{.fields = kTq4dFields, .reset = ResetSpi, .check = CheckSpi<kPortOfPin>, .derive = DeriveSpi,
                    .generate = GenerateTq4d};
const Kind kSpiTq4d20x{.fields = kTq4dFields, .reset = ResetSpi, .check = CheckSpi<kMissingOnly>, .derive = DeriveSpi,
                       .generate = GenerateTq4d};
const Kind kSpiTq8d406{.fields = kTq8d406Fields, .reset = ResetSpi, .check = CheckSpi<kMissingOnly>,
                       .derive = DeriveSpi, .generate = GenerateTq8d406};
