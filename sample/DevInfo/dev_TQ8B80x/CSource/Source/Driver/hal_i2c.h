/* TQ8B80x I2C driver: the set-up of a port by its registers or, with its interrupt, by
 * number, and the interrupt services the generated handlers call. */
#ifndef HAL_I2C_H
#define HAL_I2C_H

#include "TQ8B80x.h"

typedef enum { I2C_SLAVE = 0, I2C_MASTER = 1 } I2C_MODE_Type;
typedef enum { I2C_GENERAL_CALL_DISABLE = 0, I2C_GENERAL_CALL_ENABLE = 1 } I2C_GENERAL_CALL_Type;

typedef struct {
    uint32_t slave_addr;
    I2C_GENERAL_CALL_Type general_call;
    uint32_t scl_low_duration;
    uint32_t scl_high_duration;
    uint32_t sda_hold_duration;
    uint32_t interval;
} I2C_CONFIG;

void I2C_Init(I2C_Type* i2c, I2C_MODE_Type mode, I2C_CONFIG* config);
void _I2C_Init(uint32_t channel, I2C_MODE_Type mode, I2C_CONFIG* config);

void I2C0_Master_Transmit_Receive_ISR(void);
void I2C0_Master_Transmit_Receive_ISR2(void);
void I2C0_Slave_Transmit_Receive_ISR(void);
void I2C0_Slave_Transmit_Receive_ISR2(void);
void I2C1_Master_Transmit_Receive_ISR(void);
void I2C1_Master_Transmit_Receive_ISR2(void);
void I2C1_Slave_Transmit_Receive_ISR(void);
void I2C1_Slave_Transmit_Receive_ISR2(void);

#endif
