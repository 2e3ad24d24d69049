// The I2C ports of TQ6B75x: the TQ6B50x-variant page, own addresses 0x10 and 0x20 at 100 kHz in a
// new project, the pin pair and SCL frequency checks, and the Init_ functions with their handler
// written from a table (into Peri.c only).
//
// The pair is counted under both spellings of the pins, "SCL0"/"SDA0" and the
// "I2C0_SCL"/"I2C0_SDA" of the peripheral list and the alternate-function map: with only the
// first, a device described with the second failed the check on every run.
#include "kinds/i2c_tq6b75/I2cTq6b75.h"

#include <cstdint>

#include "frame/KindSteps.h"
#include "kinds/i2c_tq6b75/I2cCode.h"

using namespace tq6b75;

namespace {

void Reset(RegImage& i2c, int)
{
    i2c.word[2] = 32;
    i2c.word[3] = 64;
    i2c.word[kI2cSpeedWord] = 100;
}

// I2C0 takes its pair; I2C1 its pair or the pair in parentheses, not both. The SCL messages
// neither fail the check nor move its blame.
bool PairAndSpeed(FamilyFrame& family, const std::string& entry, const RegImage& i2c, int& blame)
{
    static constexpr PinPair kPairs[2] = {{"SCL0", "SDA0", "I2C0_SCL", "I2C0_SDA"},
                                          {"SCL1", "SDA1", "I2C1_SCL", "I2C1_SDA"}};
    static constexpr PinPair kOtherI2c1{"(SCL1)", "(SDA1)"};
    const bool second = entry.back() == '1';
    bool ok = true;
    if (!PinPairSelected(family, kPairs[second ? 1 : 0], second ? kOtherI2c1 : PinPair{})) {
        // The I2C1 message names the pair in parentheses where the device's pins have it.
        family.LogMessage(!second                           ? "%s : SDA0/SCL0 pair is not selected"
                          : PairOnPins(family, kOtherI2c1) ? "%s : SDA1/SCL1 or (SDA1)/(SCL1) pair is not selected"
                                                           : "%s : SDA1/SCL1 pair is not selected",
                          entry);
        blame = family.FindPeri(entry);
        ok = false;
    }
    ReportI2cSpeed(family, entry, static_cast<std::int32_t>(i2c.word[kI2cSpeedWord]));
    return ok;
}

bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinTest, PairAndSpeed);
}

void Generate(FamilyFrame& family, const RegImage& block, int n)
{
    WriteInit(family, block, n, kI2cTq6b75, {"Init_I2C%d", InitTail::TableWhenIrq});
}

}  // namespace

const Kind kI2cTq6b75{
    .fields = i2c_tq6b50::kI2cFields,
    .items = i2c_tq6b50::kI2cItems,
    .reset = Reset,
    .check = Check,
    .generate = Generate,
    .body = kI2cCode,
    .handler = kI2cHandler,
};
