// I2C of the TQ6B50x variant (TQ6B50x, TQ6B40x, TQ6E55x) and of the PLL families: page, edits
// and Init_I2C<n> from static tables (the PLL families' tables are the variant's with their
// differences, I2cTq6b60.cpp), and the pin-pair and rate check. TQ6B50x and TQ6B60x start
// with own addresses 0x10, 0x20 and 100 kHz; the blocks of TQ6B65x and TQ6B70x start at 0.
// TQ6B65x adds the SCL low time-out (word 10 bit 0 SLTEN, bit 1 SLTINT, word 11 bits 0-23 the
// period). The TQ6N families run the same body (I2cBody.h) with their handler rows.
#pragma once

#include "frame/Kind.h"

extern const Kind kI2cTq6b50;
extern const Kind kI2cTq6b60;
extern const Kind kI2cTq6b65;
