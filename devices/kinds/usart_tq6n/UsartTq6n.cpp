// USART of the TQ6N families: the defaults of a new project's blocks.
#include "kinds/usart_tq6n/UsartTq6n.h"

namespace {

// Word 0 bits 9-11: data length 8 bits (bits 9 and 10 set); word 10: the baud rate.
void Reset(RegImage& block, int)
{
    block.word[0] = 0x600;
    block.word[10] = 9600;
}

}  // namespace

const Kind kUsartTq6n{.reset = Reset};
