/* I2C driver of TQ6H60x. */
#ifndef HAL_I2C_H
#define HAL_I2C_H

#include "hal_def.h"

/* Brings up one of two I2C blocks, chosen by id, at a listed bus frequency with an event callback. */
enum i2c_id { I2C_ID_0, I2C_ID_1 };
enum i2c_freq { I2C_FREQ_100KHZ, I2C_FREQ_200KHZ, I2C_FREQ_400KHZ };

struct i2c_cfg {
    enum i2c_freq freq;
    enum driver_priority irq_prio;
};

int32_t HAL_I2C_Deinit(enum i2c_id id);
int32_t HAL_I2C_Init(enum i2c_id id, struct i2c_cfg* cfg, driver_event_callback_t callback, void* context);

#endif
