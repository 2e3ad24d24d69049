// I2C of the table-driven families: block defaults.
#include "kinds/i2c_td/I2cTd.h"

namespace {

// Slave address 16, word 3 64.
void ResetTq4d(RegImage& b, int)
{
    b.word[2] = 32;
    b.word[3] = 64;
}

// As the TQ4D block, and "Baudrate" 100 kHz.
void ResetTq8d406(RegImage& b, int instance)
{
    ResetTq4d(b, instance);
    b.word[8] = 100;
}

constexpr Kind MakeI2c(void (*reset)(RegImage&, int))
{
    Kind k{};
    k.reset = reset;
    return k;
}

}  // namespace

const Kind kI2cTq4d = MakeI2c(ResetTq4d);
const Kind kI2cTq8d406 = MakeI2c(ResetTq8d406);
