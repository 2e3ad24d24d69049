/* I2C driver of the TQ4D: the instances and the initialisation that the generated
 * Init_ functions call. The configuration's members come with the I2C's generated code. */
#ifndef HAL_I2C_H
#define HAL_I2C_H

#include "hal_def.h"

enum i2c_id {
    I2C_ID_0 = 0,
    I2C_ID_1
};

struct i2c_cfg;

enum driver_error HAL_I2C_Init(enum i2c_id id, struct i2c_cfg* cfg,
                               driver_event_callback_t callback, void* context);

#endif
