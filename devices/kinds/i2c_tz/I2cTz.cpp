// I2C of the TZ families: the block defaults.
#include "kinds/i2c_tz/I2cTz.h"

namespace {

void I2cDefaults(RegImage& i2c, int)
{
    i2c.word[2] = 32;   // own address 0x10, shifted past the read/write bit
    i2c.word[3] = 64;   // second own address 0x20
    i2c.word[8] = 100;  // kHz
}

}  // namespace

const Kind kI2cTz{.reset = I2cDefaults};
