/* Watch timer driver of TQ6H60x. */
#ifndef HAL_WT_H
#define HAL_WT_H

#include "hal_def.h"

/* Configures the watch timer's clock and interrupt with a callback, then starts it with a
   separately supplied data value. */
enum wt_clk { WT_CLK_MCCLK, WT_CLK_LSE, WT_CLK_WDTRC };
enum wt_irq_type { WT_IRQ_NONE, WT_IRQ_COUNT_MATCH };

struct wt_cfg {
    enum wt_clk clk_sel;
    enum wt_irq_type irq_type;
    uint32_t irq_prio;
};

int32_t HAL_WT_Init(struct wt_cfg* cfg, driver_event_callback_t callback, void* context);
int32_t HAL_WT_Start(uint32_t data);

#endif
