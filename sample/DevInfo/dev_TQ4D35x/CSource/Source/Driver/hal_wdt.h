/* Watchdog driver of the TQ4D: its clock (PCLK or the WDT clock of MCCR1) and prescaler, reset or
 * interrupt on underflow, the start with a load value and the feed. */
#ifndef HAL_WDT_H
#define HAL_WDT_H

#include "hal_def.h"

enum wdt_clk_src {
    WDT_CLK_SRC_PCLK = 0,
    WDT_CLK_SRC_EXTERNAL
};

enum wdt_clk_div {
    WDT_CLK_DIV_1 = 0,
    WDT_CLK_DIV_4,
    WDT_CLK_DIV_8,
    WDT_CLK_DIV_16,
    WDT_CLK_DIV_32,
    WDT_CLK_DIV_64,
    WDT_CLK_DIV_128,
    WDT_CLK_DIV_256
};

enum wdt_mode {
    WDT_MODE_RESET = 0,
    WDT_MODE_IRQ
};

struct wdt_cfg {
    enum wdt_clk_src clk_src;
    enum wdt_clk_div clk_div;
    enum wdt_mode mode;
    uint32_t irq_prio;
};

/* Called with the registers the core stacked when the watchdog interrupt came. */
typedef void (*wdt_irq_callback_t)(unsigned long* stacked_regs, void* context);

enum driver_error HAL_WDT_Init(struct wdt_cfg* cfg, wdt_irq_callback_t callback, void* context);
enum driver_error HAL_WDT_Start(uint32_t load);
void HAL_WDT_Feed(void);

#endif
