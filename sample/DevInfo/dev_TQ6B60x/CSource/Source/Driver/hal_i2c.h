/* I2C driver of the TQ6B60x: the bus rate, the two own addresses of slave mode, the interrupt
 * and the interrupt-driven transfer of master and slave. */
#ifndef HAL_I2C_H
#define HAL_I2C_H

#include "hal_def.h"

/* The SCL rate in Hz. */
HAL_Status_Type HAL_I2C_Init(I2C_Type* i2c, uint32_t rateHz);
/* A 7-bit own address; general call answered with ENABLE. */
HAL_Status_Type HAL_I2C_Slave_SetAddress0(I2C_Type* i2c, uint8_t address, FunctionalState generalCall);
HAL_Status_Type HAL_I2C_Slave_SetAddress1(I2C_Type* i2c, uint8_t address, FunctionalState generalCall);
HAL_Status_Type HAL_I2C_ConfigInterrupt(I2C_Type* i2c, Bool on);
void HAL_I2C_Master_IRQHandler_IT(I2C_Type* i2c);
void HAL_I2C_Slave_IRQHandler_IT(I2C_Type* i2c);
/* Non-zero once the transfer is complete. */
uint32_t HAL_I2C_Master_GetState(I2C_Type* i2c);

#endif
