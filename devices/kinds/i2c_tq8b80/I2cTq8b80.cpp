// I2C of the TQ8B80x variant: the record and its block defaults.
#include "kinds/i2c_tq8b80/I2cTq8b80.h"

namespace {

constexpr int kSlaveAddress = 2;  // word 2: "SVAD(Hex)" at bits 1-7, "GCEN" bit 0
constexpr int kNoItem = 3;        // word 3: no page item
constexpr int kRateKHz = 8;       // word 8: "Baudrate(kHz)"

void Reset(RegImage& block, int)
{
    block.word[kSlaveAddress] = 0x10 << 1;
    block.word[kNoItem] = 64;
    block.word[kRateKHz] = 100;
}

}  // namespace

const Kind kI2cTq8b80{.reset = Reset};
