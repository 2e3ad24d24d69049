/* I2C driver of the TQ4D: the instances, the speeds, and the calls that the generated
 * Init_I2C functions make. */
#ifndef HAL_I2C_H
#define HAL_I2C_H

#include "hal_def.h"

enum i2c_id {
    I2C_ID_0 = 0,
    I2C_ID_1
};

enum i2c_freq {
    I2C_FREQ_100KHZ = 0,
    I2C_FREQ_200KHZ,
    I2C_FREQ_400KHZ
};

struct i2c_cfg {
    enum i2c_freq freq;
    enum driver_priority irq_prio;
};

enum driver_error HAL_I2C_Init(enum i2c_id id, struct i2c_cfg* cfg,
                               driver_event_callback_t callback, void* context);
enum driver_error HAL_I2C_Deinit(enum i2c_id id);
/* 7-bit own address in slave mode. */
enum driver_error HAL_I2C_SetOwnAddress(enum i2c_id id, uint32_t address);

#endif
