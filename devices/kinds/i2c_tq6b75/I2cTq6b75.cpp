// The I2C ports of TQ6B75x: own addresses 0x10 and 0x20 at 100 kHz in a new project, the pin
// pair and SCL frequency checks, and the Init_ functions with their interrupt code.
//
// The pair is counted under both spellings of the pins, "SCL0"/"SDA0" and the
// "I2C0_SCL"/"I2C0_SDA" of the peripheral list and the alternate-function map: with only the
// first, a device described with the second failed the check on every run.
#include "kinds/i2c_tq6b75/I2cTq6b75.h"

#include <cstdint>

#include "frame/KindSteps.h"
#include "kinds/shared_tq6b75/Tq6b75Steps.h"

using namespace tq6b75;

namespace {

void Reset(RegImage& i2c, int)
{
    i2c.word[2] = 32;
    i2c.word[3] = 64;
    i2c.word[kI2cSpeedWord] = 100;
}

// Pins selected for one line of port n ("SCL"/"SDA"), under both spellings.
int CountLine(FamilyFrame& family, char n, const char* line)
{
    const std::string digit(1, n);
    return family.CountPinsUsing(line + digit) + family.CountPinsUsing("I2C" + digit + "_" + line);
}

// I2C0 takes one pair; I2C1 its pair or the pair in parentheses, not both.
bool PairSelected(FamilyFrame& family, char n)
{
    const int pair = CountLine(family, n, "SCL") + CountLine(family, n, "SDA");
    if (n != '1')
        return pair == 2;
    const int other = family.CountPinsUsing("(SCL1)") + family.CountPinsUsing("(SDA1)");
    return (pair == 2 && other == 0) || (pair == 0 && other == 2);
}

// The SCL messages neither fail the check nor move its blame.
bool PairAndSpeed(FamilyFrame& family, const std::string& entry, const RegImage& i2c, int& blame)
{
    const char n = entry.back();
    bool ok = true;
    if (!PairSelected(family, n)) {
        family.LogMessage(n == '1' ? "%s : SDA1/SCL1 or (SDA1)/(SCL1) pair is not selected"
                                   : "%s : SDA0/SCL0 pair is not selected",
                          entry);
        blame = family.FindPeri(entry);
        ok = false;
    }
    const auto khz = static_cast<std::int32_t>(i2c.word[kI2cSpeedWord]);
    if (khz <= 0)
        family.LogMessage("%s : SCL clock frequency is too low.", entry);
    else if (khz > 1000)
        family.LogMessage("%s : SCL clock frequency is too high.", entry);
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
    .reset = Reset,
    .check = Check,
    .generate = Generate,
};
