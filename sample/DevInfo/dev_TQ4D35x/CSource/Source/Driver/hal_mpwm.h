/* MPWM driver of the TQ4D: the instances and the initialisation that the generated
 * Init_ functions call. The configuration's members come with the MPWM's generated code. */
#ifndef HAL_MPWM_H
#define HAL_MPWM_H

#include "hal_def.h"

enum mpwm_id {
    MPWM_ID_0 = 0,
    MPWM_ID_1
};

struct mpwm_cfg;

enum driver_error HAL_MPWM_Init(enum mpwm_id id, struct mpwm_cfg* cfg,
                                driver_event_callback_t callback, void* context);

#endif
