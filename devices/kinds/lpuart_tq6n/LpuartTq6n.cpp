// LPUART of the TQ6N families: the defaults of a new project's blocks.
#include "kinds/lpuart_tq6n/LpuartTq6n.h"

namespace {

// Word 0 bits 9 and 10: data length 8 bits; word 11: the baud rate.
void Reset(RegImage& block, int)
{
    block.word[0] = 0x600;
    block.word[11] = 9600;
}

}  // namespace

const Kind kLpuartTq6n{.reset = Reset};
