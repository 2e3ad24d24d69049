/* TQ8B80x watchdog driver: its configuration (interrupt, reset, clock, prescaler code), the
 * time-out load, the start, and the priorities of its line. */
#ifndef HAL_WDT_H
#define HAL_WDT_H

#include "TQ8B80x.h"

#define WDT_INTR_DISABLE 0u
#define WDT_INTR_ENABLE 1u
#define WDT_RST_DISABLE 0u
#define WDT_RST_ENABLE 1u
#define WDT_CLK_PCLK 0u
#define WDT_CLK_PMUPCSR 1u
#define WDT_START 1u

/* Priorities of the watchdog line; an application may define its own before this header. */
#ifndef PRIO_WDT_PREEMPTION
#define PRIO_WDT_PREEMPTION 0u
#define PRIO_WDT_SUBPRIORITY 0u
#endif

typedef struct {
    uint32_t wdtResetEn;
    uint32_t wdtInterruptEn;
    uint32_t wdtClkSel;
    uint32_t wdtPrescaler;  /* code 0-7: divide by 1, 4, 8, 16, 32, 64, 128, 256 */
} WDT_CFG_Type;

void WDT_UpdateTimeOut(uint32_t timeout);
void WDT_Configure(WDT_CFG_Type config);
void WDT_Start(uint32_t start);

#endif
