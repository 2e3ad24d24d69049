// I2C0 and I2C1 of the TQ8B80x variant (TQ8B80x, TQ8B85x): a page from the field table (the
// TQ6B50x-variant descriptor with one own address and the SCL and SDA timing), the SCL counts
// from MCLK (the blocks' clock), the pin check with its advice on the rate and counts, and
// Init_I2C with the handler table when the interrupt is enabled.
#pragma once

#include <cstdint>

#include "Records.h"
#include "frame/Kind.h"
#include "kinds/i2c_tq6b50/I2cFields.h"

extern const Kind kI2cTq8b80;

namespace i2c_tq8b80 {

// Mode, GCEN, INTEN and the rate are the rows of the TQ6B50x-variant descriptor.
enum I2cField : int {
    kMode = i2c_tq6b50::kMode, kIntdel = 2, kSvad = 3, kGcen = i2c_tq6b50::kGcen1, kInten = i2c_tq6b50::kInten,
    kBaudrate = i2c_tq6b50::kBaudrate, kScll = 22, kSclh = 23, kSdh = 24,
};

extern const PropDesc* const kI2cFields;
extern const CodeLine kI2cInit[];
extern const CodeLine kI2cHandler[];

// SCLL = SCLH = (MCLK / 4, truncated) / (rate x 1000) - 2 in integer division, for a rate in kHz
// above 0, else 0. A clock that is not a positive finite number counts as 0; a result below 0
// is held at 0 and one beyond the word at 0xFFFFFFFF (the check reports both).
std::uint32_t FitI2cScl(double mclkHz, std::int32_t rateKHz);

}  // namespace i2c_tq8b80
