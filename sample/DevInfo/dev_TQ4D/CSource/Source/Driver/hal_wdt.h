/* WDT driver of the TQ4D: the initialisation that the generated Init_
 * function calls. The configuration's members come with the WDT's generated code. */
#ifndef HAL_WDT_H
#define HAL_WDT_H

#include "hal_def.h"

struct wdt_cfg;

/* Called with the registers the core stacked when the watchdog interrupt came. */
typedef void (*wdt_irq_callback_t)(unsigned long* stacked_regs, void* context);

enum driver_error HAL_WDT_Init(struct wdt_cfg* cfg, wdt_irq_callback_t callback, void* context);

#endif
