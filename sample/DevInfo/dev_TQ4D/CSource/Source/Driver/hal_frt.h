/* FRT driver of the TQ4D: the instances and the initialisation that the generated
 * Init_ functions call. The configuration's members come with the FRT's generated code. */
#ifndef HAL_FRT_H
#define HAL_FRT_H

#include "hal_def.h"

enum frt_id {
    FRT_ID_0 = 0,
    FRT_ID_1
};

struct frt_cfg;

enum driver_error HAL_FRT_Init(enum frt_id id, struct frt_cfg* cfg,
                               driver_event_callback_t callback, void* context);

#endif
