/* AFE driver of the TQ8D406: four analog front ends, each a comparator with a debounce filter
 * and an interrupt, or an operational amplifier with or without unit gain. */
#ifndef HAL_AFE_H
#define HAL_AFE_H

#include "hal_def.h"

enum afe_id {
    AFE_ID_0 = 0,
    AFE_ID_1,
    AFE_ID_2,
    AFE_ID_3
};

/* Level or edge of the comparator output that interrupts. */
enum afe_comp_status {
    AFE_COMP_STATUS_LOW = 0,
    AFE_COMP_STATUS_HIGH
};

enum afe_comp_irq {
    AFE_COMP_IRQ_NONE = 0,
    AFE_COMP_IRQ_LEVEL,
    AFE_COMP_IRQ_EDGE,
    AFE_COMP_IRQ_BOTH_EDGE
};

/* Event bit of the handler: comparator 0's interrupt flag. */
#define AFE_EVENT_CMP0INTF (1UL << 0)

enum driver_error HAL_AFE_Init(enum afe_id id, driver_event_callback_t callback, void* context);
enum driver_error HAL_AFE_COMP_DebounceFilter(enum afe_id id, uint32_t filter);
enum driver_error HAL_AFE_COMP_Interrupt(enum afe_id id, enum driver_priority priority,
                                         enum afe_comp_status polarity, enum afe_comp_irq type);
enum driver_error HAL_AFE_COMP_Start(enum afe_id id);
enum driver_error HAL_AFE_COMP_ClearStatusAll(enum afe_id id);
enum driver_error HAL_AFE_OPAMP_Start(enum afe_id id);
enum driver_error HAL_AFE_OPAMP_UGAIN_Start(enum afe_id id);

#endif
