/* I2C driver of the TZ73Dx072: the channel's rate and own address, and the interrupt service of
 * each mode with the transfer state. */
#ifndef HAL_I2C_H
#define HAL_I2C_H

#include "hal_def.h"

/* `hz` the SCL rate. */
HAL_Status_Type HAL_I2C_Init(I2C_Type* i2c, uint32_t hz);
HAL_Status_Type HAL_I2C_Slave_SetAddress(I2C_Type* i2c, uint8_t address, FunctionalState generalCall);
void HAL_I2C_Master_IRQHandler_IT(I2C_Type* i2c);
void HAL_I2C_Slave_IRQHandler_IT(I2C_Type* i2c);
/* Non-zero while a transfer is going on. */
int HAL_I2C_Master_GetState(I2C_Type* i2c);

#endif
