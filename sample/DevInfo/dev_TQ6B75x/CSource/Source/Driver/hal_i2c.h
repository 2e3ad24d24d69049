/* I2C driver of TQ6B75x: the bus rate, the two own slave addresses and the interrupt handlers. */
#ifndef HAL_I2C_H
#define HAL_I2C_H

#include "hal_def.h"
#include "TQ6B75x.h"

/* `speed` in Hz. */
void HAL_I2C_Init(I2C_Type* i2c, uint32_t speed);
/* `address` the 7-bit own address, `generalCall` its general-call answer. */
void HAL_I2C_Slave_SetAddress0(I2C_Type* i2c, uint32_t address, FunctionalState generalCall);
void HAL_I2C_Slave_SetAddress1(I2C_Type* i2c, uint32_t address, FunctionalState generalCall);
void HAL_I2C_Master_IRQHandler_IT(I2C_Type* i2c);
void HAL_I2C_Slave_IRQHandler_IT(I2C_Type* i2c);
uint32_t HAL_I2C_Master_GetState(I2C_Type* i2c);

#endif
