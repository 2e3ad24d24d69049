/* I2C driver of the TQ6N65x: initialisation, own addresses and the interrupt-driven transfer. */
#ifndef HAL_I2C_H
#define HAL_I2C_H

#include "hal_def.h"

void HAL_I2C_Init(I2Cn_Type* i2c, uint32_t rateHz);
void HAL_I2C_Slave_SetAddress1(I2Cn_Type* i2c, uint8_t address, FunctionalState generalCall);
void HAL_I2C_Slave_SetAddress2(I2Cn_Type* i2c, uint8_t address, FunctionalState generalCall);
void HAL_I2C_ConfigInterrupt(I2Cn_Type* i2c, Bool enable);
void HAL_I2C_Master_IRQHandler_IT(I2Cn_Type* i2c);
void HAL_I2C_Slave_IRQHandler_IT(I2Cn_Type* i2c);
Bool HAL_I2C_Master_GetState(I2Cn_Type* i2c);

#endif
