// The DAC of TQ6B65x: its page, edit, the refresh of DAC_DR and Init_DAC with its handler; no
// check.
// Block: word 0 bits 0-15 the data register, word 2 bit 0 DACEN, bits 1-2 DACRLDS (the reload
// signal), bit 10 DAC_BUF_EN, bit 11 DAC_OUT_EN, word 3 bit 0 DMAIE, bit 1 DUDRUNE.
#pragma once

#include "frame/Kind.h"

extern const Kind kDacTq6b65;

// The DAC handler of TQ6B65x and TQ6B70x: the interrupt flag (control bit 6) cleared.
inline constexpr const char* kDacIrqHandler =
    "void DAC_IRQHandler(void)\n{\n\tuint32_t temp;\n\t\n\ttemp = DAC->CR;\n\ttemp &= ~(1 << 6);\n\t\n\tDAC->CR = temp;\n}\n";
