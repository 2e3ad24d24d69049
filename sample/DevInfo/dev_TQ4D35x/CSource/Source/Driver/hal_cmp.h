/* CMP driver of the TQ4D351: four comparators, their inputs, hysteresis, digital filter and
 * interrupt, and the output state the callback reads. */
#ifndef HAL_CMP_H
#define HAL_CMP_H

#include "hal_def.h"

enum cmp_id {
    CMP_ID_0 = 0,
    CMP_ID_1,
    CMP_ID_2,
    CMP_ID_3
};

/* Positive input. */
enum cmp_input_source {
    CMP_INPUT_SOURCE_CPnA0 = 0,
    CMP_INPUT_SOURCE_01,
    CMP_INPUT_SOURCE_10,
    CMP_INPUT_SOURCE_VREF
};

/* Negative input. */
enum cmp_input_reference {
    CMP_INPUT_REFERENCE_CPnB = 0,
    CMP_INPUT_REFERENCE_DACO0,
    CMP_INPUT_REFERENCE_DACO1,
    CMP_INPUT_REFERENCE_VREF
};

enum cmp_irq {
    CMP_IRQ_NONE = 0,
    CMP_IRQ_LEVEL,
    CMP_IRQ_LOW_EDGE,
    CMP_IRQ_HIGH_EDGE,
    CMP_IRQ_BOTH_EDGE
};

enum cmp_hysteresis {
    CMP_HYSTERESIS_40MV = 0,
    CMP_HYSTERESIS_80MV,
    CMP_HYSTERESIS_120MV,
    CMP_HYSTERESIS_160MV
};

/* Clock of the digital filter: PCLK divided. */
enum cmp_div {
    CMP_DIV_1 = 0,
    CMP_DIV_2,
    CMP_DIV_4,
    CMP_DIV_8
};

struct cmp_cfg {
    enum cmp_input_source input_pos;
    enum cmp_input_reference input_neg;
    enum cmp_irq irq_type;
    enum cmp_hysteresis hystresis;
    uint32_t filter_count;
    enum cmp_div filter_div;
    uint32_t irq_prio;
};

/* Status bit: the output is high. */
#define CMP_STATUS_UP (1U << 0)

enum driver_error HAL_CMP_Init(enum cmp_id id, struct cmp_cfg* cfg,
                               driver_event_callback_t callback, void* context);
enum driver_error HAL_CMP_Start(enum cmp_id id);
enum driver_error HAL_CMP_GetStatus(enum cmp_id id, uint8_t* status);

#endif
