// I2C of the TQ6B50x variant: the defaults, the check and the Init_I2C<n> writer of the body
// (I2cBody.h), and the record of TQ6B50x, TQ6B40x, TQ6E55x and TQ6W90x (the PLL families'
// records are in I2cTq6b60.cpp). Word 2 and word 3 hold the two own-address registers (address
// in bits 1-7, general call in bit 0), word 4 the mode (bit 0) and interrupt enable (bit 4),
// word 8 the rate in kHz, word 9 the interrupt priority.
#include "kinds/i2c_tq6b50/I2cTq6b50.h"

#include <cstdint>
#include <iterator>

#include "frame/KindSteps.h"
#include "kinds/i2c_tq6b50/I2cBody.h"

namespace i2c_tq6b50 {

void ResetI2c(RegImage& b, int)
{
    b.word[2] = 32;
    b.word[3] = 64;
    b.word[8] = 100;
}

namespace {

// The signal pairs a channel may use: its own pins, and for I2C1 the parenthesised
// alternatives on port F. The message names the alternatives only on a device whose pins have
// them (TQ6W90x and the TQ6N samples name both places of I2C1 SDA1/SCL1).
struct ChannelPins {
    PinPair main;
    PinPair alternative;
    const char* message;
    const char* withoutAlternative;
};
constexpr ChannelPins kChannels[] = {
    {{"SCL0", "SDA0"}, {}, "%s : SDA0/SCL0 pair is not selected", nullptr},
    {{"SCL1", "SDA1"},
     {"(SCL1)", "(SDA1)"},
     "%s : SDA1/SCL1 or (SDA1)/(SCL1) pair is not selected",
     "%s : SDA1/SCL1 pair is not selected"},
    {{"SCL2", "SDA2"}, {}, "%s : SDA2/SCL2 pair is not selected", nullptr},
};

}  // namespace

bool CheckI2c(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int n, int& blame) {
        if (n >= static_cast<int>(std::size(kChannels)))
            return true;
        const ChannelPins& c = kChannels[n];
        bool ok = true;
        if (!PinPairSelected(family, c.main, c.alternative)) {
            family.LogMessage(c.withoutAlternative && !PairOnPins(family, c.alternative) ? c.withoutAlternative
                                                                                           : c.message,
                              entry);
            blame = family.FindPeri(entry);
            ok = false;
        }
        ReportI2cSpeed(family, entry, static_cast<std::int32_t>(b.word[8]));
        return ok;
    });
}

void WriteI2cInit(FamilyFrame& family, const RegImage& b, int n, const CodeLine* handler)
{
    WriteInit(family, b, n, InitTables{kI2cFields, kI2cInit, handler}, {"Init_I2C%d", InitTail::TableWhenIrq});
}

}  // namespace i2c_tq6b50

namespace {

void Generate(FamilyFrame& family, const RegImage& b, int n)
{
    i2c_tq6b50::WriteI2cInit(family, b, n, i2c_tq6b50::kI2cHandler);
}

}  // namespace

const Kind kI2cTq6b50 = i2c_tq6b50::I2cKind(Generate, i2c_tq6b50::ResetI2c);
