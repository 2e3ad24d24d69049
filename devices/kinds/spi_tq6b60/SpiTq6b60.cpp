// SPI of the PLL families.
#include "kinds/spi_tq6b60/SpiTq6b60.h"

#include <cstdint>

#include "frame/KindSteps.h"

namespace {

constexpr int kBrWord = 4, kDelayWord = 6, kRateWord = 7;
constexpr int kAchieved = 8;

// Divider 2 and the three delays at 1.
void Reset(RegImage& spi, int)
{
    spi.word[kBrWord] = 2;
    spi.word[kDelayWord] = 0x00010101;
}

// BR of the clock / (BR + 1) nearest the request (3 to 65536, a tie to the slower); without a
// clock BR and the achieved rate are 0. A negative request leaves both.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double clock = family.BlockClockHz(blockSpec);
    for (RegImage& spi : family.Blocks(blockSpec.id)) {
        const auto requested = static_cast<std::int32_t>(spi.word[kRateWord]);
        if (requested < 0)
            continue;
        const std::uint32_t d = NearestRateDivider(clock, requested, 3, 65536);
        const std::uint32_t br = d > 0 ? d - 1 : 0;
        spi.word[kBrWord] = (spi.word[kBrWord] & ~0xFFFFu) | br;
        spi.value[kAchieved] = d > 0 ? clock / d : 0.0;
    }
}

// A divider BR of 2 or less is beyond what the SPI runs at.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckPinsAndRate(
        family, blockSpec, [&](const RegImage&, int n) {
            const std::string digits = FamilyFrame::InstanceName(blockSpec, n).substr(3);
            return std::vector<std::string>{"MISO" + digits, "MOSI" + digits, "SCK" + digits};
        },
        [](const RegImage& spi) { return (spi.word[kBrWord] & 0xFFFFu) <= 2; });
}

}  // namespace

const Kind kSpiTq6b60{.reset = Reset, .check = Check, .derive = Derive};
