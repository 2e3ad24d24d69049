/* I2C driver of the TQ6B65x: the bus rate, the two own addresses of slave mode, the interrupt,
 * the SCL low time-out and the interrupt handlers of master and slave. */
#ifndef HAL_I2C_H
#define HAL_I2C_H

#include "hal_def.h"

/* The SCL low time-out flag of the status register. */
#define I2C_ST_SLT_FLAG (1u << 8)

/* The SCL rate in Hz. */
HAL_Status_Type HAL_I2C_Init(I2C_Type* i2c, uint32_t rateHz);
/* A 7-bit own address; general call answered with ENABLE. */
HAL_Status_Type HAL_I2C_SetOwnSlaveAddr0(I2C_Type* i2c, uint8_t address, FunctionalState generalCall);
HAL_Status_Type HAL_I2C_SetOwnSlaveAddr1(I2C_Type* i2c, uint8_t address, FunctionalState generalCall);
HAL_Status_Type HAL_I2C_IntCmd(I2C_Type* i2c, Bool on);
/* The time-out after 4 x (period + 1) PCLK cycles of SCL low, and its interrupt. */
HAL_Status_Type HAL_I2C_SetSclLowTimeout(I2C_Type* i2c, FunctionalState timeout, FunctionalState interrupt,
                                         uint32_t period);
void HAL_I2C_ClearSclLowTimeoutFlag(I2C_Type* i2c);
void HAL_I2C_Interrupt_MasterHandler(I2C_Type* i2c);
void HAL_I2C_Interrupt_SlaveHandler(I2C_Type* i2c);

#endif
