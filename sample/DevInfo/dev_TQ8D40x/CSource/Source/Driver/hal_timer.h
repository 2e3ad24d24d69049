/* timer driver of the TQ8D406: the instances and the initialisation that the generated
 * Init_ functions call. The configuration's members come with the timer's generated code. */
#ifndef HAL_TIMER_H
#define HAL_TIMER_H

#include "hal_def.h"

enum timer_id {
    TIMER_ID_0 = 0,
    TIMER_ID_1,
    TIMER_ID_2,
    TIMER_ID_3,
    TIMER_ID_4,
    TIMER_ID_5,
    TIMER_ID_6,
    TIMER_ID_7
};

struct timer_cfg;

enum driver_error HAL_TIMER_Init(enum timer_id id, struct timer_cfg* cfg,
                                 driver_event_callback_t callback, void* context);

#endif
