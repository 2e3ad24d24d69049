/* AFE driver of the TQ8D406: the instances and the initialisation that the generated
 * Init_ functions call. */
#ifndef HAL_AFE_H
#define HAL_AFE_H

#include "hal_def.h"

enum afe_id {
    AFE_ID_0 = 0,
    AFE_ID_1,
    AFE_ID_2,
    AFE_ID_3
};

enum driver_error HAL_AFE_Init(enum afe_id id, driver_event_callback_t callback, void* context);

#endif
