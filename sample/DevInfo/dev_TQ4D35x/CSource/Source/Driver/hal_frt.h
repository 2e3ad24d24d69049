/* Free-run timer driver of the TQ4D: two 32-bit counters that overflow freely or interrupt on a
 * match, their clock (a source of MCCR6 with a prescaler) and the events of their callbacks. */
#ifndef HAL_FRT_H
#define HAL_FRT_H

#include "hal_def.h"

enum frt_id {
    FRT_ID_0 = 0,
    FRT_ID_1
};

enum frt_mode {
    FRT_MODE_FREE_RUN = 0,
    FRT_MODE_MATCH
};

enum frt_run_type {
    FRT_RUN_POLLING = 0,
    FRT_RUN_INTERRUPT
};

enum frt_clock {
    FRT_MCCR_CSEL_LSI = 0,
    FRT_MCCR_CSEL_MCLK,
    FRT_MCCR_CSEL_HSI,
    FRT_MCCR_CSEL_HSE,
    FRT_MCCR_CSEL_PLL
};

/* The event a callback receives. */
#define FRT_EVENT_MATCH 1u
#define FRT_EVENT_OVERFLOW 2u

struct frt_cfg {
    enum frt_mode mode;
    enum frt_run_type run_type;
    uint32_t irq_prio;
};

enum driver_error HAL_FRT_Init(enum frt_id id, struct frt_cfg* cfg,
                               driver_event_callback_t callback, void* context);
enum driver_error HAL_FRT_SetClock(enum frt_id id, enum frt_clock clk, uint32_t prescaler);
enum driver_error HAL_FRT_SetMatchCounter(enum frt_id id, uint32_t count);
enum driver_error HAL_FRT_Start(enum frt_id id);

#endif
