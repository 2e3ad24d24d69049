/* RNG driver of the TQ4D: the initialisation that the generated Init_
 * function calls. The configuration's members come with the RNG's generated code. */
#ifndef HAL_RNG_H
#define HAL_RNG_H

#include "hal_def.h"

struct rng_cfg;

enum driver_error HAL_RNG_Init(struct rng_cfg* cfg, driver_event_callback_t callback, void* context);

#endif
