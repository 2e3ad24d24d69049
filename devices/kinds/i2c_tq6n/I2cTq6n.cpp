// I2C of the TQ6N families: the TQ6W90x block defaults.
#include "kinds/i2c_tq6n/I2cTq6n.h"

namespace {

// Own addresses 0x10 and 0x20 (word 2 and 3 bits 1-7) and 100 kHz (word 8).
void ResetTq6w90(RegImage& block, int)
{
    block.word[2] = 32;
    block.word[3] = 64;
    block.word[8] = 100;
}

}  // namespace

const Kind kI2cTq6w90{.reset = ResetTq6w90};
