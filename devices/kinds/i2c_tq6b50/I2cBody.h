// The I2C body of the TQ6B50x variant that the TQ6N families share: the Init_I2C<n> template,
// the handler rows, the pin-pair and rate check and the writer, and a maker of records that
// differ in their handler rows and defaults.
#pragma once

#include "frame/FamilyFrame.h"
#include "frame/KindSteps.h"
#include "frame/TableRows.h"
#include "kinds/i2c_tq6b50/I2cFields.h"

namespace i2c_tq6b50 {

inline constexpr const char* kI2cModeNames[] = {"Slave", "Master"};
inline constexpr const char* kI2cGeneralCall[] = {"DISABLE", "ENABLE"};
inline constexpr const char* kI2cInterrupt[] = {"FALSE", "TRUE"};
inline constexpr const char* kI2cPriorities[] = {"0", "1", "2", "3"};

// Init_I2C<n>: lines 4 to 11 run in slave mode only, the NVIC lines with INTEN set. The PLL
// families' tables word lines 2, 7, 9 and 14 their own way (I2cTq6b60.cpp finds them by number).
inline constexpr CodeLine kI2cInit[] = {
    rows::WithOwnStrings(rows::ChoiceLine(kMode, "// Initialize I2C peripheral - %s mode"), kI2cModeNames),
    rows::IntLine(kBaudrate, "+\tHAL_I2C_Init((I2Cn_Type*)I2C$i, %d000);"),
    rows::IntLine(kBaudrate, "+\t\t// %dkbps\n"),
    rows::Line(kCodeOpenA, 0, 0, kMode, ""),
    rows::Write(""),
    rows::Write("// Set Own slave address for I2C device"),
    rows::IntLine(kSar1, "+\tHAL_I2C_Slave_SetAddress1((I2Cn_Type *)I2C$i, 0x%02x, "),
    rows::WithOwnStrings(rows::ChoiceLine(kGcen1, "+%s);\n"), kI2cGeneralCall),
    rows::IntLine(kSar2, "+\tHAL_I2C_Slave_SetAddress2((I2Cn_Type *)I2C$i, 0x%02x, "),
    rows::WithOwnStrings(rows::ChoiceLine(kGcen2, "+%s);\n"), kI2cGeneralCall),
    rows::Line(kCodeCloseA, 0, 0, 0, ""),
    rows::Write(""),
    rows::Write("/* Set Interrupt enable or disable */"),
    rows::WithOwnStrings(rows::ChoiceLine(kInten, "HAL_I2C_ConfigInterrupt((I2Cn_Type *)I2C$i, %s);"), kI2cInterrupt),
    rows::IrqWrite(""),
    rows::IrqWrite("// Set NVIC Interrupt Priority"),
    rows::IrqWriteIf(0, 1, "+\tNVIC_SetPriority(I2C$i_IRQn, "),
    rows::IrqWriteIf(2, 99, "+\tNVIC_SetPriority(I2C$i_IRQn, "),
    rows::WithOwnStrings(rows::IrqChoiceLine(kPriority, "+%s);\n"), kI2cPriorities),
    rows::IrqWrite("HAL_INT_EInt_MaskDisable(MSK_I2C$i);"),
    rows::EndOfCode(),
};

// The handler written after Init_I2C<n> when INTEN is set: its head for channels 0 and 1 (row
// 1) and for the others (row 2), then the body of the mode.
inline constexpr CodeLine kI2cHandler[] = {
    rows::Line(kCodeWrite, 0, 1, 0, "-void\tI2C$i_IRQHandler(void)\n{"),
    rows::Line(kCodeWrite, 2, 99, 0, "-void\tI2C$i_IRQHandler(void)\n{"),
    rows::Line(kCodeWrite, 1, 1, kMode,
               "/* Master Mode */\n\tHAL_I2C_Master_IRQHandler_IT((I2Cn_Type *)I2C$i);\n"
               "\tif (HAL_I2C_Master_GetState((I2Cn_Type *)I2C$i)) {\n\t\t//complete = TRUE;\n\t}"),
    rows::Line(kCodeWrite, 0, 0, kMode,
               "/* Slave Mode */\n\tHAL_I2C_Slave_IRQHandler_IT((I2Cn_Type *)I2C$i);\n"
               "\tif (HAL_I2C_Master_GetState((I2Cn_Type *)I2C$i)) {\n\t\t//complete = TRUE;\n\t}"),
    rows::Write("-}\n"),
    rows::EndOfCode(),
};

// Own addresses 0x10 and 0x20 without general call, 100 kHz.
void ResetI2c(RegImage& block, int instance);

// The pair of each listed and enabled channel (I2C1 also in parentheses), then its rate, whose
// messages neither fail nor blame.
bool CheckI2c(FamilyFrame& family, const BlockSpec& blockSpec);

// Init_I2C<n>, then, with INTEN set, `handler` into Peri.c: the handler needs no prototype.
void WriteI2cInit(FamilyFrame& family, const RegImage& block, int instance, const CodeLine* handler);

// Init_I2C<n> from the body and handler tables of the kind itself (the PLL families' own tables).
template <const Kind& Self>
void GenerateI2c(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, Self, {"Init_I2C%d", InitTail::TableWhenIrq});
}

// A record of this I2C: its generator (which names its handler rows) and its defaults.
constexpr Kind I2cKind(void (*generate)(FamilyFrame&, const RegImage&, int), void (*reset)(RegImage&, int))
{
    return Kind{.fields = kI2cFields, .items = kI2cItems, .reset = reset, .check = CheckI2c, .generate = generate};
}

}  // namespace i2c_tq6b50
