// The code-template and handler tables of the TQ6B75x I2C ports, over the TQ6B50x-variant I2C
// descriptor (kinds/i2c_tq6b50/I2cFields.h). The PLL families' I2C writes the same calls with
// differences, so the rows are kept where its tables can be built from them.
#pragma once

#include "kinds/i2c_tq6b50/I2cFields.h"
#include "kinds/shared_tq6b75/CodeRows.h"

namespace tq6b75 {

// Init_I2C<n>: the own addresses in slave mode only, the NVIC priority with an interrupt.
inline constexpr CodeLine kI2cCode[] = {
    WithOwnStrings(rows::ChoiceLine(i2c_tq6b50::kMode, "// Initialize I2C peripheral - %s mode"), {"Slave", "Master"}),
    rows::IntLine(i2c_tq6b50::kBaudrate, "+\tHAL_I2C_Init(I2C$i, %d000);"),
    rows::IntLine(i2c_tq6b50::kBaudrate, "+\t\t// %dkbps\n"),
    rows::Open(i2c_tq6b50::kMode, 0, 0),
    rows::Write(""),
    rows::Write("// Set Own slave address for I2C device"),
    rows::IntLine(i2c_tq6b50::kSar1, "+\tHAL_I2C_Slave_SetAddress0(I2C$i, 0x%02x, "),
    WithOwnStrings(rows::ChoiceLine(i2c_tq6b50::kGcen1, "+%s);\n"), {"DISABLE", "ENABLE"}),
    rows::IntLine(i2c_tq6b50::kSar2, "+\tHAL_I2C_Slave_SetAddress1(I2C$i, 0x%02x, "),
    WithOwnStrings(rows::ChoiceLine(i2c_tq6b50::kGcen2, "+%s);\n"), {"DISABLE", "ENABLE"}),
    rows::Close(),
    IrqWrite(""),
    IrqWrite("// Set NVIC Interrupt Priority"),
    IrqWriteIf(0, 1, "+\tNVIC_SetPriority(I2C$i_IRQn, "),
    IrqWriteIf(2, 99, "+\tNVIC_SetPriority(I2C$i_IRQn, "),
    WithOwnStrings(IrqChoiceLine(i2c_tq6b50::kPriority, "+%s);\n"), {"0", "1", "2", "3"}),
    rows::EndOfCode(),
};

// I2C<n>_IRQHandler, run after the function into Peri.c only: the block of the port's mode.
inline constexpr CodeLine kI2cHandler[] = {
    rows::Line(kCodeWrite, 0, 1, 0, "-void\tI2C$i_IRQHandler(void)\n{"),
    rows::Line(kCodeWrite, 2, 99, 0, "-void\tI2C$i_IRQHandler(void)\n{"),
    rows::WriteIf(i2c_tq6b50::kMode, 1, 1,
                  "/* Master Mode */\n\tHAL_I2C_Master_IRQHandler_IT(I2C$i);\n\tif (HAL_I2C_Master_GetState(I2C$i)) "
                  "{\n\t\t//complete = TRUE;\n\t}"),
    rows::WriteIf(i2c_tq6b50::kMode, 0, 0,
                  "/* Slave Mode */\n\tHAL_I2C_Slave_IRQHandler_IT(I2C$i);\n\tif (HAL_I2C_Master_GetState(I2C$i)) "
                  "{\n\t\t//complete = TRUE;\n\t}"),
    rows::Write("-}\n"),
    rows::EndOfCode(),
};

}  // namespace tq6b75
