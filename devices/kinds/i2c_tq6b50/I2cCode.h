// The Init_I2C<n> code table and the handler table of the TQ6B50x variant, which the PLL
// families' I2C tables take with their differences, and the steps the I2C kinds of both share:
// the own-address and rate defaults, the pair and rate check, and Init_I2C<n> from a kind's
// tables.
#pragma once

#include "frame/KindSteps.h"
#include "frame/TableRows.h"
#include "kinds/i2c_tq6b50/I2cFields.h"

namespace i2c_tq6b50 {

inline constexpr const char* kModeNames[] = {"Slave", "Master"};
inline constexpr const char* kGeneralCall[] = {"DISABLE", "ENABLE"};
inline constexpr const char* kInterruptOn[] = {"FALSE", "TRUE"};
inline constexpr const char* kPriorityDigits[] = {"0", "1", "2", "3"};

// A code row with its own choice strings.
template <std::size_t N>
constexpr CodeLine Own(CodeLine row, const char* const (&strings)[N])
{
    return rows::WithOwnStrings(row, strings);
}

// Row numbers below count from 1, as rows::ByRow finds them.
inline constexpr CodeLine kI2cCode[] = {
    Own(rows::ChoiceLine(kMode, "// Initialize I2C peripheral - %s mode"), kModeNames),
    rows::IntLine(kBaudrate, "+\tHAL_I2C_Init((I2Cn_Type*)I2C$i, %d000);"),                     // 2
    rows::IntLine(kBaudrate, "+\t\t// %dkbps\n"),
    rows::Open(kMode, 0, 0, ""),  // slave mode only, up to the close
    rows::Write(""),
    rows::Write("// Set Own slave address for I2C device"),
    rows::IntLine(kSar1, "+\tHAL_I2C_Slave_SetAddress1((I2Cn_Type *)I2C$i, 0x%02x, "),          // 7
    Own(rows::ChoiceLine(kGcen1, "+%s);\n"), kGeneralCall),
    rows::IntLine(kSar2, "+\tHAL_I2C_Slave_SetAddress2((I2Cn_Type *)I2C$i, 0x%02x, "),          // 9
    Own(rows::ChoiceLine(kGcen2, "+%s);\n"), kGeneralCall),
    rows::Line(kCodeCloseA, 0, 0, 0, ""),
    rows::Write(""),
    rows::Write("/* Set Interrupt enable or disable */"),
    Own(rows::ChoiceLine(kInten, "HAL_I2C_ConfigInterrupt((I2Cn_Type *)I2C$i, %s);"), kInterruptOn),  // 14
    rows::Line(kCodeWriteIrq, 0, 99, 0, ""),
    rows::Line(kCodeWriteIrq, 0, 99, 0, "// Set NVIC Interrupt Priority"),
    rows::Line(kCodeWriteIrq, 0, 1, 0, "+\tNVIC_SetPriority(I2C$i_IRQn, "),
    rows::Line(kCodeWriteIrq, 2, 99, 0, "+\tNVIC_SetPriority(I2C$i_IRQn, "),                    // 18
    Own(rows::Line(kCodeStringIrq, 0, 0, kPriority, "+%s);\n"), kPriorityDigits),
    rows::Line(kCodeWriteIrq, 0, 99, 0, "HAL_INT_EInt_MaskDisable(MSK_I2C$i);"),               // 20
    rows::EndOfCode(),
};

inline constexpr CodeLine kI2cHandler[] = {
    rows::Line(kCodeWrite, 0, 1, 0, "-void\tI2C$i_IRQHandler(void)\n{"),
    rows::Line(kCodeWrite, 2, 99, 0, "-void\tI2C$i_IRQHandler(void)\n{"),
    rows::WriteIf(kMode, 1, 1,
                  "/* Master Mode */\n\tHAL_I2C_Master_IRQHandler_IT((I2Cn_Type *)I2C$i);\n"
                  "\tif (HAL_I2C_Master_GetState((I2Cn_Type *)I2C$i)) {\n\t\t//complete = TRUE;\n\t}"),  // 3
    rows::WriteIf(kMode, 0, 0,
                  "/* Slave Mode */\n\tHAL_I2C_Slave_IRQHandler_IT((I2Cn_Type *)I2C$i);\n"
                  "\tif (HAL_I2C_Master_GetState((I2Cn_Type *)I2C$i)) {\n\t\t//complete = TRUE;\n\t}"),  // 4
    rows::Write("-}\n"),
    rows::EndOfCode(),
};

// Own addresses 0x10 and 0x20 without general call, 100 kHz.
void ResetI2c(RegImage& block, int instance);
// For every listed and enabled channel: its signal pair (I2C1 also the pair in parentheses,
// I2C2 its own), else "%s : SDA<n>/SCL<n> ... pair is not selected" blaming the entry; then the
// rate's messages, which neither fail nor blame.
bool CheckI2c(FamilyFrame& family, const BlockSpec& blockSpec);

// Init_I2C<n> from the kind's body, then its handler table (no prototype) with the interrupt.
template <const Kind& Self>
void GenerateI2c(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, Self, {"Init_I2C%d", InitTail::TableWhenIrq});
}

}  // namespace i2c_tq6b50
