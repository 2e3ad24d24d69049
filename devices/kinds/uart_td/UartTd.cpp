// UART of the table-driven families: block defaults, baud derivation, the check and Init_UART.
#include "kinds/uart_td/UartTd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame/KindSteps.h"
#include "kinds/uart_td/UartTables.h"

namespace {

using namespace uart_td;

// "Baudrate(BPS)" 9600; bits 0 and 1 of word 4 are set though no field shows them.
void ResetUart(RegImage& b, int)
{
    b.word[11] = 9600;
    b.word[4] |= 3u;
}

// Baud divisors of the blocks' clock (the UART clock item). A UART clock of 0 (a new TQ4D
// project divides its UART clock by 0) or a baud rate the clock cannot give leaves BDR, BFR and
// the actual rate at 0, shown as "Error".
void DeriveTq4d(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double clock = family.BlockClockHz(blockSpec);
    for (RegImage& uart : family.Blocks(blockSpec.id)) {
        const auto baud = static_cast<std::int32_t>(uart.word[11]);
        if (baud < 0)
            continue;
        const FractionalDivisor d = FractionalBaudDivisor(clock * 0.03125, baud);
        uart.word[8] = d.whole;
        uart.word[9] = d.fraction;
        uart.value[12] = d.achieved;
    }
}

// The UART counts MCLK / 2 (the blocks' clock is MCLK); the actual rate is left at 0 when MCLK
// or the baud rate is 0.
void DeriveTq8d406(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double mclk = family.BlockClockHz(blockSpec);
    for (RegImage& uart : family.Blocks(blockSpec.id)) {
        const auto baud = static_cast<std::int32_t>(uart.word[11]);
        if (baud < 0)
            continue;
        const double c = mclk * 0.5 / 16 * 256;
        const double d = (c > 0 && std::isfinite(c) && baud > 0) ? std::trunc(c / baud) : 0.0;
        uart.value[12] = d > 0 ? c / d : 0.0;
    }
}

// A baud rate of 0 or less (only a project data file holds one) cannot be generated.
bool BaudTest(FamilyFrame& family, const std::string& entry, const RegImage& block, int& blame)
{
    return static_cast<std::int32_t>(block.word[11]) > 0 || TimeSettingWrong(family, entry, blame);
}

// Without the blocks' clock (a TQ4D UART clock item's divider 0 on a new project, its source
// stopped; CDev_TQ8D406's MCLK on a stopped oscillator) no rate is given: the setting that
// starts it is told, blamed on "Clock" unless a pin's problem came first.
bool ClockTest(FamilyFrame& family, const BlockSpec& blockSpec, const std::string& entry, int& blame)
{
    if (family.BlockClockHz(blockSpec) > 0)
        return true;
    if (blame < 0)
        blame = family.FindPeri("Clock");
    return ClockZeroTold(family, entry, [&family, &blockSpec] { return family.BlockClockHz(blockSpec) > 0; },
                         std::string("clock of ") + blockSpec.id);
}

// Pin problems blame the port entry of the pin, or "GPIO-C" whatever the port.
constexpr FamilyFrame::PinRule kPortOfPin{};
constexpr FamilyFrame::PinRule kGpioC{true, true, true, FamilyFrame::Blame::FixedEntry, "GPIO-C"};

template <const FamilyFrame::PinRule& kRule>
bool CheckUart(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& block, int, int& blame) {
        const bool pins = family.CheckEntryPins(entry, kRule, blame);
        return ClockTest(family, blockSpec, entry, blame) && BaudTest(family, entry, block, blame) && pins;
    });
}

// Every generated TQ4D UART declares its receive buffer again ahead of its function.
void GenerateTq4d(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, {kTq4dFields, kTq4dBody, nullptr, kTq4dCallback},
              {"Init_UART%d", InitTail::TemplateAlways, nullptr, "uint8_t\tuart_buffer[8];"});
}

void GenerateTq8d406(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, {kTq8d406Fields, kTq8d406Body, kTq8d406Handler, nullptr}, {"Init_UART%d", InitTail::TableAlways});
}

// ---- What the page's items take -------------------------------------------------------------

// How far the rate moves at the next divisor. The TQ4D divisor is truncated to 1/256, from 1 to
// 65535 + 255/256 of the UART clock / 32: within one step of the rate asked inside that range.
double BaudStepTq4d(const ItemPlace& p)
{
    const RegImage& b = *p.block;
    return FractionalBaudStep(static_cast<std::int32_t>(b.word[11]), b.word[8], b.word[9], b.value[12]);
}

// The CDev_TQ8D406 divisor of MCLK / 2 / 16 is truncated to a whole number of 1/256, from 1 up.
double BaudStepTq8d406(const ItemPlace& p)
{
    const RegImage& b = *p.block;
    const double c = p.family.BlockClockHz(*p.blocks) * 0.5 / 16 * 256;
    const double achieved = b.value[12];
    if (!(achieved > 0))
        return 0.0;
    return TruncatedRateStep(static_cast<std::int32_t>(b.word[11]), achieved, c, std::round(c / achieved), 1, 1,
                             Takes::kNoEnd);
}

// "Baudrate(BPS)" is what was asked (word 11), above 0 (its field holds 0, which gives no rate),
// "Actual BPS" what the code gets (value 12).
template <double (*Step)(const ItemPlace&)>
constexpr ItemSpec kBaudItems[] = {
    {.group = "Baudrate reg.", .item = "Baudrate(BPS)", .takes = WholeFrom(1, Takes::kNoEnd),
     .quantity = Quantity::SerialRate, .askedWord = 11, .codeValue = 12, .step = Step},
};

}  // namespace

const Kind kUartTq4d{.fields = kTq4dFields, .items = kBaudItems<BaudStepTq4d>, .reset = ResetUart,
                     .check = CheckUart<kPortOfPin>, .derive = DeriveTq4d, .generate = GenerateTq4d};
const Kind kUartTq4d20x{.fields = kTq4dFields, .items = kBaudItems<BaudStepTq4d>, .reset = ResetUart,
                        .check = CheckUart<kGpioC>, .derive = DeriveTq4d, .generate = GenerateTq4d};
// The TQ8D406 divisor has no upper end; a rate above the clock shows "Error", which no fit gives.
const Kind kUartTq8d406{.fields = kTq8d406Fields, .items = kBaudItems<BaudStepTq8d406>, .reset = ResetUart,
                        .check = CheckUart<kGpioC>, .derive = DeriveTq8d406, .generate = GenerateTq8d406};
