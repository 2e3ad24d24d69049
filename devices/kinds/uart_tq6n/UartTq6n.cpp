// UART of the TQ6N families: the defaults of a new project's blocks.
#include "kinds/uart_tq6n/UartTq6n.h"

namespace {

// Word 4 bits 0-1: data length 8 bits; word 10: the baud rate.
void Reset(RegImage& block, int)
{
    block.word[4] = 3;
    block.word[10] = 9600;
}

}  // namespace

const Kind kUartTq6n{.reset = Reset};
