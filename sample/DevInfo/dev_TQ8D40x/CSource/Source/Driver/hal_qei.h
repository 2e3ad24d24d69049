/* QEI driver of the TQ8D406: the instances and the initialisation that the generated
 * Init_ functions call. The configuration's members come with the QEI's generated code. */
#ifndef HAL_QEI_H
#define HAL_QEI_H

#include "hal_def.h"

enum qei_id {
    QEI_ID_0 = 0,
    QEI_ID_1
};

struct qei_cfg;

enum driver_error HAL_QEI_Init(enum qei_id id, struct qei_cfg* cfg,
                               driver_event_callback_t callback, void* context);

#endif
