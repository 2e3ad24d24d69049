// The SPI ports of TQ6B75x: "Baudrate(kbps)" = PCLK / (BR + 1), the pins and the speed check,
// and the Init_ functions.
#include "kinds/spi_tq6b75/SpiTq6b75.h"

#include "frame/KindSteps.h"

using namespace tq6b75;

namespace {

void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& spi : family.Blocks(blockSpec.id)) {
        const double br = CDev_Parent::GetFieldValue(spi, blockSpec.kind->fields, kSpiBrData);
        spi.value[kSpiSpeedValue] = pclk / (br + 1) / 1000;
    }
}

bool PinsAndSpeed(FamilyFrame& family, const std::string& entry, const RegImage& spi, int& blame)
{
    bool ok = PinsSelected(family, entry, {"_SCK", "_MOSI", "_MISO"}, blame);
    if (spi.value[kSpiSpeedValue] < 0)
        ok = TimeSettingWrong(family, entry, blame);
    return ok;
}

bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinTest, PinsAndSpeed);
}

void Generate(FamilyFrame& family, const RegImage& block, int n)
{
    WriteInit(family, block, n, kSpiTq6b75, {"Init_SPI2%d", InitTail::TemplateWhenIrq});
}

}  // namespace

const Kind kSpiTq6b75{
    .check = Check,
    .derive = Derive,
    .generate = Generate,
};
