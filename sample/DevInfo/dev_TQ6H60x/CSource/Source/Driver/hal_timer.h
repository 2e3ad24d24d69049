/* Timer driver of TQ6H60x for TIMER10 to TIMER13, TIMER20 and TIMER21. */
#ifndef HAL_TIMER_H
#define HAL_TIMER_H

#include "hal_def.h"

/* Drives six timers through one set of calls, picked by an id that is a position and not the timer
   number: TIMER_ID_20 is 4. Clock choice, configuration, interrupt selection and start are
   separate steps. */
enum timer_id { TIMER_ID_10, TIMER_ID_11, TIMER_ID_12, TIMER_ID_13, TIMER_ID_20, TIMER_ID_21 };
enum timer_clk { TIMER_CLK_MCCLK, TIMER_CLK_TNIO };
enum timer_mcclk {
    TIMER_MCCLK_LSI,
    TIMER_MCCLK_LSE,
    TIMER_MCCLK_MCK,
    TIMER_MCCLK_HSI,
    TIMER_MCCLK_HSE,
    TIMER_MCCLK_PLL
};
enum timer_irq { TIMER_IRQ_COUNT_MATCH, TIMER_IRQ_CAPTURE_CAPDR };

/* Bit positions follow timer_irq: TIMER_IRQ_CAPTURE_CAPDR is 1, and 1u << 1 is
   TIMER_EVENT_CAPTURE. */
#define TIMER_EVENT_COUNT_MATCH (1u << 0)
#define TIMER_EVENT_CAPTURE (1u << 1)

struct timer_cfg {
    enum timer_clk clk_sel;
    uint32_t prescaler;
};

int32_t HAL_TIMER_SetClock(enum timer_id id, enum timer_clk clk_sel, uint32_t prescaler, enum timer_mcclk mcclk,
                           uint32_t mcclk_div);
int32_t HAL_TIMER_Init(enum timer_id id, struct timer_cfg* cfg, driver_event_callback_t callback, void* context);
int32_t HAL_TIMER_SetIRQ(enum timer_id id, enum timer_irq irq, uint32_t enable);
int32_t HAL_TIMER_Start(enum timer_id id, uint32_t count);

#endif
