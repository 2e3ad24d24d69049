// UART of the TQ6B50x variant: the block defaults.
#include "kinds/uart_tq6b50/UartTq6b50.h"

namespace {

// 9600 bit/s (word 10) with 8 data bits (word 4 bits 0-1).
void Reset(RegImage& b, int)
{
    b.word[10] = 9600;
    b.word[4] = 3;
}

constexpr Kind MakeUart()
{
    Kind k{};
    k.reset = Reset;
    return k;
}

}  // namespace

const Kind kUartTq6b50 = MakeUart();
