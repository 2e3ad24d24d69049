/* I2C driver of the TZ73Dx136: the channel's rate, interrupt, own address and the interrupt
 * service of each mode. */
#ifndef I2C_H
#define I2C_H

#include "hal_def.h"

/* `hz` the SCL rate. */
void I2C_Init(I2C_Type* i2c, uint32_t hz);
void I2C_IntCmd(I2C_Type* i2c, int enable);
void I2C_SetOwnSlaveAddr(I2C_Type* i2c, uint8_t address, FunctionalState generalCall);
void I2C_Interrupt_MasterHandler(I2C_Type* i2c);
void I2C_Interrupt_SlaveHandler(I2C_Type* i2c);

#endif
