// UART of the TZ families: the block defaults.
#include "kinds/uart_tz/UartTz.h"

namespace {

constexpr std::uint32_t kEightDataBits = 3;
constexpr std::uint32_t kDefaultBaud = 9600;

void UartDefaults(RegImage& uart, int)
{
    uart.word[4] = kEightDataBits;
    uart.word[10] = kDefaultBaud;
}

void UartDefaults2072(RegImage& uart, int)
{
    uart.word[4] = kEightDataBits;
    uart.word[11] = kDefaultBaud;
}

}  // namespace

const Kind kUartTz{.reset = UartDefaults};
const Kind kUartTz73d2072{.reset = UartDefaults2072};
