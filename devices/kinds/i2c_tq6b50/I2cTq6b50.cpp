// I2C of the TQ6B50x variant: the descriptor, code and handler tables, the defaults and the
// check. Word 2 and word 3 hold the two own-address registers (address in bits 1-7, general
// call in bit 0), word 4 the mode (bit 0) and interrupt enable (bit 4), word 8 the rate in
// kHz, word 9 the interrupt priority.
#include "kinds/i2c_tq6b50/I2cTq6b50.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "frame/KindSteps.h"
#include "frame/TableRows.h"
#include "kinds/i2c_tq6b50/I2cFields.h"

namespace {

using namespace rows;
using namespace i2c_tq6b50;

constexpr const PropDesc* kFields = kI2cFields;

// A code row with its own choice strings.
constexpr CodeLine Own(CodeLine row, std::initializer_list<const char*> strings)
{
    int i = 0;
    for (const char* s : strings)
        row.arg[i++] = s;
    return row;
}

constexpr CodeLine kCode[] = {
    Own(Line(kCodeString, 0, 0, kMode, "// Initialize I2C peripheral - %s mode"), {"Slave", "Master"}),
    Line(kCodeInt, 0, 0, kBaudrate, "+\tHAL_I2C_Init((I2Cn_Type*)I2C$i, %d000);"),
    Line(kCodeInt, 0, 0, kBaudrate, "+\t\t// %dkbps\n"),
    Line(kCodeOpenA, 0, 0, kMode, ""),  // slave mode only, up to the close
    Line(kCodeWrite, 0, 99, 0, ""),
    Line(kCodeWrite, 0, 99, 0, "// Set Own slave address for I2C device"),
    Line(kCodeInt, 0, 0, kSar1, "+\tHAL_I2C_Slave_SetAddress1((I2Cn_Type *)I2C$i, 0x%02x, "),
    Own(Line(kCodeString, 0, 0, kGcen1, "+%s);\n"), {"DISABLE", "ENABLE"}),
    Line(kCodeInt, 0, 0, kSar2, "+\tHAL_I2C_Slave_SetAddress2((I2Cn_Type *)I2C$i, 0x%02x, "),
    Own(Line(kCodeString, 0, 0, kGcen2, "+%s);\n"), {"DISABLE", "ENABLE"}),
    Line(kCodeCloseA, 0, 0, 0, ""),
    Line(kCodeWrite, 0, 99, 0, ""),
    Line(kCodeWrite, 0, 99, 0, "/* Set Interrupt enable or disable */"),
    Own(Line(kCodeString, 0, 0, kInten, "HAL_I2C_ConfigInterrupt((I2Cn_Type *)I2C$i, %s);"), {"FALSE", "TRUE"}),
    Line(kCodeWriteIrq, 0, 99, 0, ""),
    Line(kCodeWriteIrq, 0, 99, 0, "// Set NVIC Interrupt Priority"),
    Line(kCodeWriteIrq, 0, 1, 0, "+\tNVIC_SetPriority(I2C$i_IRQn, "),
    Line(kCodeWriteIrq, 2, 99, 0, "+\tNVIC_SetPriority(I2C$i_IRQn, "),
    Own(Line(kCodeStringIrq, 0, 0, kPriority, "+%s);\n"), {"0", "1", "2", "3"}),
    Line(kCodeWriteIrq, 0, 99, 0, "HAL_INT_EInt_MaskDisable(MSK_I2C$i);"),
    EndOfCode(),
};

constexpr CodeLine kHandler[] = {
    Line(kCodeWrite, 0, 1, 0, "-void\tI2C$i_IRQHandler(void)\n{"),
    Line(kCodeWrite, 2, 99, 0, "-void\tI2C$i_IRQHandler(void)\n{"),
    Line(kCodeWrite, 1, 1, kMode,
         "/* Master Mode */\n\tHAL_I2C_Master_IRQHandler_IT((I2Cn_Type *)I2C$i);\n"
         "\tif (HAL_I2C_Master_GetState((I2Cn_Type *)I2C$i)) {\n\t\t//complete = TRUE;\n\t}"),
    Line(kCodeWrite, 0, 0, kMode,
         "/* Slave Mode */\n\tHAL_I2C_Slave_IRQHandler_IT((I2Cn_Type *)I2C$i);\n"
         "\tif (HAL_I2C_Master_GetState((I2Cn_Type *)I2C$i)) {\n\t\t//complete = TRUE;\n\t}"),
    Line(kCodeWrite, 0, 99, 0, "-}\n"),
    EndOfCode(),
};

// Own addresses 0x10 and 0x20 without general call, 100 kHz.
void Reset(RegImage& b, int)
{
    b.word[2] = 32;
    b.word[3] = 64;
    b.word[8] = 100;
}

// The signal pairs a channel may use: its own pins, and for I2C1 the parenthesised
// alternatives on port F.
struct ChannelPins {
    PinPair main;
    PinPair alternative;
    const char* message;
};
constexpr ChannelPins kChannels[] = {
    {{"SCL0", "SDA0"}, {}, "%s : SDA0/SCL0 pair is not selected"},
    {{"SCL1", "SDA1"}, {"(SCL1)", "(SDA1)"}, "%s : SDA1/SCL1 or (SDA1)/(SCL1) pair is not selected"},
    {{"SCL2", "SDA2"}, {}, "%s : SDA2/SCL2 pair is not selected"},
};

// The pair of the channel, then its rate, whose messages neither fail nor blame.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int n, int& blame) {
        if (n >= static_cast<int>(std::size(kChannels)))
            return true;
        bool ok = true;
        if (!PinPairSelected(family, kChannels[n].main, kChannels[n].alternative)) {
            family.LogMessage(kChannels[n].message, entry);
            blame = family.FindPeri(entry);
            ok = false;
        }
        ReportI2cSpeed(family, entry, static_cast<std::int32_t>(b.word[8]));
        return ok;
    });
}

// The handler table goes into Peri.c only: the handler needs no prototype.
void Generate(FamilyFrame& family, const RegImage& b, int n)
{
    family.BeginInitFunction("Init_I2C%d", n);
    const bool interrupt = family.EmitCodeTable(b, n, kFields, kCode, false);
    family.EndInitFunction("");
    if (interrupt)
        family.EmitCodeTable(b, n, kFields, kHandler, false);
}

constexpr Kind MakeI2c()
{
    Kind k{};
    k.fields = kFields;
    k.reset = Reset;
    k.check = Check;
    k.generate = Generate;
    return k;
}

}  // namespace

const Kind kI2cTq6b50 = MakeI2c();
const Kind kI2cTq6b60{.reset = Reset};
