// USART of the TQ6B50x variant: the block defaults.
#include "kinds/usart_tq6b50/UsartTq6b50.h"

namespace {

// Bits 9 and 10 of word 0 set, 9600 bit/s requested.
void Reset(RegImage& b, int)
{
    b.word[0] = 0x600;
    b.value[3] = 9600.0;
}

constexpr Kind MakeUsart()
{
    Kind k{};
    k.reset = Reset;
    return k;
}

}  // namespace

const Kind kUsartTq6b50 = MakeUsart();
