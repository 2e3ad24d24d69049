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

// A baud rate of 0 or less (an entry out of range stores 0) cannot be generated.
bool BaudTest(FamilyFrame& family, const std::string& entry, const RegImage& block, int& blame)
{
    return static_cast<std::int32_t>(block.word[11]) > 0 || TimeSettingWrong(family, entry, blame);
}

// An instance's clock, `hz`: without it (a TQ4D UART clock item's divider 0 on a new project,
// its source stopped) no rate is given, and the Clock page's setting that moves it is told.
bool ClockTest(FamilyFrame& family, const BlockSpec& blockSpec, double hz, const std::string& entry, int& blame)
{
    if (hz > 0)
        return true;
    // A pin's problem keeps its blame.
    if (blame < 0)
        blame = family.FindPeri("Clock");
    return ClockZeroTold(family, entry, [&family, &blockSpec] { return family.BlockClockHz(blockSpec) > 0; });
}

// The TQ4D divisor is held to 1 .. 65535 + 255/256 of the UART clock / 32: a rate beyond what
// those give is held. The fit truncates to 1/256, so it lies within one step of the rate asked.
void HeldBaudTq4d(FamilyFrame&, const BlockSpec&, const RegImage& block, int, HeldValues& out)
{
    out.push_back(FractionalBaudHeld("Baudrate(BPS)", static_cast<std::int32_t>(block.word[11]), block.word[8],
                                     block.word[9], block.value[12], "a slower UARTCSEL or a larger UARTCDIV",
                                     "a faster UARTCSEL or a smaller UARTCDIV"));
}

// Pin problems blame the port entry of the pin, or "GPIO-C" whatever the port.
constexpr FamilyFrame::PinRule kPortOfPin{};
constexpr FamilyFrame::PinRule kGpioC{true, true, true, FamilyFrame::Blame::FixedEntry, "GPIO-C"};

template <const FamilyFrame::PinRule& kRule, InstanceTest kTest>
bool CheckUart(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kRule, kTest);
}

// The TQ4D UARTs count the UART clock item (the blocks' clock).
template <const FamilyFrame::PinRule& kRule>
bool CheckClockedUart(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double hz = family.BlockClockHz(blockSpec);
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& block, int, int& blame) {
        const bool pins = family.CheckEntryPins(entry, kRule, blame);
        return ClockTest(family, blockSpec, hz, entry, blame) && BaudTest(family, entry, block, blame) && pins;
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

constexpr Kind MakeUart(const PropDesc* fields, void (*derive)(FamilyFrame&, const BlockSpec&),
                        bool (*check)(FamilyFrame&, const BlockSpec&),
                        void (*generate)(FamilyFrame&, const RegImage&, int),
                        void (*held)(FamilyFrame&, const BlockSpec&, const RegImage&, int, HeldValues&) = nullptr)
{
    Kind k{};
    k.fields = fields;
    k.reset = ResetUart;
    k.derive = derive;
    k.check = check;
    k.generate = generate;
    k.held = held;
    return k;
}

}  // namespace

const Kind kUartTq4d = MakeUart(kTq4dFields, DeriveTq4d, CheckClockedUart<kPortOfPin>, GenerateTq4d, HeldBaudTq4d);
const Kind kUartTq4d20x = MakeUart(kTq4dFields, DeriveTq4d, CheckClockedUart<kGpioC>, GenerateTq4d, HeldBaudTq4d);
// The TQ8D406 divisor has no upper end, and a rate above the clock shows "Error": nothing held.
const Kind kUartTq8d406 = MakeUart(kTq8d406Fields, DeriveTq8d406, CheckUart<kGpioC, BaudTest>, GenerateTq8d406);
