/* Watchdog driver of TQ6H60x. Its interrupt callback receives the stacked registers. */
#ifndef HAL_WDT_H
#define HAL_WDT_H

#include "hal_def.h"

/* Sets up the watchdog to reset or interrupt, with the running count supplied separately at start. */
enum wdt_clk_src { WDT_CLK_SRC_WDTRC, WDT_CLK_SRC_MCCLK };
/* These are indexes, not divisors: the divisor is 4 << (2 x value), so value 2 gives 64. */
enum wdt_clk_div { WDT_CLK_DIV_4, WDT_CLK_DIV_16, WDT_CLK_DIV_64, WDT_CLK_DIV_256 };
enum wdt_mode { WDT_MODE_RESET, WDT_MODE_IRQ };

typedef void (*wdt_irq_callback_t)(unsigned long* stacked_regs, void* context);

struct wdt_cfg {
    enum wdt_clk_src clk_src;
    enum wdt_clk_div clk_div;
    enum wdt_mode mode;
    uint32_t window_count;
    uint32_t irq_prio;
};

int32_t HAL_WDT_Init(struct wdt_cfg* cfg, wdt_irq_callback_t callback, void* context);
int32_t HAL_WDT_Start(uint32_t count);

#endif
