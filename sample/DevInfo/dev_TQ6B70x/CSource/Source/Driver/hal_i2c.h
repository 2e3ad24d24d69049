/* I2C driver of the TQ6B70x: the bus rate, the two own addresses of slave mode, the interrupt
 * and the interrupt-driven transfer of master and slave. */
#ifndef HAL_I2C_H
#define HAL_I2C_H

#include "hal_def.h"

/* The SCL rate in Hz. */
void I2C_Init(I2C_Type* i2c, uint32_t rateHz);
/* A 7-bit own address; general call answered with ENABLE. */
void I2C_SetOwnSlaveAddr0(I2C_Type* i2c, uint8_t address, FunctionalState generalCall);
void I2C_SetOwnSlaveAddr1(I2C_Type* i2c, uint8_t address, FunctionalState generalCall);
void I2C_IntCmd(I2C_Type* i2c, Bool on);
void I2C_Interrupt_MasterHandler(I2C_Type* i2c);
void I2C_Interrupt_SlaveHandler(I2C_Type* i2c);
/* TRUE once the transfer is complete. */
Bool I2C_MasterTransferComplete(I2C_Type* i2c);
Bool I2C_SlaveTransferComplete(I2C_Type* i2c);

#endif
