/* AES-128 driver of the TQ4D: the initialisation that the generated Init_
 * function calls. The configuration's members come with the AES-128's generated code. */
#ifndef HAL_AES128_H
#define HAL_AES128_H

#include "hal_def.h"

struct aes128_cfg;

enum driver_error HAL_AES128_Init(struct aes128_cfg* cfg, driver_event_callback_t callback, void* context);

#endif
