/* CMP driver of the TQ4D: the instances and the initialisation that the generated
 * Init_ functions call. The configuration's members come with the CMP's generated code. */
#ifndef HAL_CMP_H
#define HAL_CMP_H

#include "hal_def.h"

enum cmp_id {
    CMP_ID_0 = 0,
    CMP_ID_1,
    CMP_ID_2,
    CMP_ID_3
};

struct cmp_cfg;

enum driver_error HAL_CMP_Init(enum cmp_id id, struct cmp_cfg* cfg,
                               driver_event_callback_t callback, void* context);

#endif
