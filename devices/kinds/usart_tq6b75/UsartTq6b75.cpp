// The USARTs of TQ6B75x: 9600 baud with 8 data bits in a new project, "Actual BPS" from PCLK,
// the pins of the chosen mode, and the Init_ functions.
#include "kinds/usart_tq6b75/UsartTq6b75.h"

#include <cmath>
#include <cstdint>

#include "frame/KindSteps.h"

using namespace tq6b75;

namespace {

std::uint32_t Mode(const RegImage& usart) { return (usart.word[0] >> 14) & 3u; }

void Reset(RegImage& usart, int)
{
    usart.word[kUsartBaudWord] = 9600;
    usart.word[0] = (usart.word[0] & ~(1u << 11)) | (1u << 9) | (1u << 10);
}

// SPI mode counts PCLK/2; the other modes PCLK/16, or PCLK/8 at double speed (word 1 bit 8).
// A rate the dividers cannot make (0, above the clock, or no clock) shows "Error"; a negative
// one keeps the old value for the check.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& usart : family.Blocks(blockSpec.id)) {
        const double clock = pclk * (Mode(usart) >= 2 ? 0.5 : (usart.word[1] & (1u << 8)) ? 0.125 : 0.0625);
        const auto baud = static_cast<std::int32_t>(usart.word[kUsartBaudWord]);
        if (baud < 0)
            continue;
        const double steps = baud == 0 ? 0.0 : std::trunc(clock / baud);
        usart.value[kUsartActualValue] = steps >= 1 ? clock / steps : 0.0;
    }
}

// Mode 3 is not offered by the page and tests no pins.
bool PinsAndRate(FamilyFrame& family, const std::string& entry, const RegImage& usart, int& blame)
{
    bool ok = true;
    switch (Mode(usart)) {
    case 0: ok = PinsSelected(family, entry, {"_TXD", "_RXD"}, blame); break;
    case 1: ok = PinsSelected(family, entry, {"_TXD", "_RXD", "_SCK"}, blame); break;
    case 2: ok = PinsSelected(family, entry, {"_MOSI", "_MISO", "_SCK"}, blame); break;
    default: break;
    }
    if (static_cast<std::int32_t>(usart.word[kUsartBaudWord]) < 0)
        ok = TimeSettingWrong(family, entry, blame);
    return ok;
}

bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinTest, PinsAndRate);
}

void Generate(FamilyFrame& family, const RegImage& block, int n)
{
    WriteInit(family, block, n, kUsartTq6b75, {"Init_USART1%d", InitTail::TemplateWhenIrq});
}

}  // namespace

const Kind kUsartTq6b75{
    .reset = Reset,
    .check = Check,
    .derive = Derive,
    .generate = Generate,
};
