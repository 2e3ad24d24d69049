/* Quadrature encoder driver of the TQ8D406: two decoders with a position counter, three position
 * compares and the event bits of their callbacks. */
#ifndef HAL_QEI_H
#define HAL_QEI_H

#include "hal_def.h"

enum qei_id {
    QEI_ID_0 = 0,
    QEI_ID_1
};

enum qei_pos_comp {
    QEI_POS_COMP_0 = 0,
    QEI_POS_COMP_1,
    QEI_POS_COMP_2
};

/* Event bits of the callback. */
#define QEI_EVENT_ERROR (1u << 0)
#define QEI_EVENT_DIRECTION (1u << 1)
#define QEI_EVENT_FORWARD (1u << 2)
#define QEI_EVENT_BACKWARD (1u << 3)
#define QEI_EVENT_POS0 (1u << 4)
#define QEI_EVENT_POS1 (1u << 5)
#define QEI_EVENT_POS2 (1u << 6)

struct qei_cfg {
    uint32_t enable_position; /* position counter direction by DIR */
    uint32_t enable_velocity;
    enum driver_priority irq_prio;
};

enum driver_error HAL_QEI_Init(enum qei_id id, struct qei_cfg* cfg,
                               driver_event_callback_t callback, void* context);
enum driver_error HAL_QEI_EnablePositionCompare(enum qei_id id, enum qei_pos_comp comp, int32_t position);
enum driver_error HAL_QEI_DisablePositionCompare(enum qei_id id, enum qei_pos_comp comp);
enum driver_error HAL_QEI_Start(enum qei_id id);
enum driver_error HAL_QEI_Read(enum qei_id id, int32_t* count);

#endif
