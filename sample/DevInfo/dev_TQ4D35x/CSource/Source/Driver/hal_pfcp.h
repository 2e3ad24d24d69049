/* PFC PWM driver of the TQ4D: the instances and the initialisation that the generated
 * Init_ functions call. The configuration's members come with the PFC PWM's generated code. */
#ifndef HAL_PFCP_H
#define HAL_PFCP_H

#include "hal_def.h"

enum pfcp_id {
    PFCP_ID_0 = 0
};

struct pfcp_cfg;

enum driver_error HAL_PFCP_Init(enum pfcp_id id, struct pfcp_cfg* cfg,
                                driver_event_callback_t callback, void* context);

#endif
