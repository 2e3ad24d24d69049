/* Watchdog driver of the TQ6W90x. */
#ifndef HAL_WDT_H
#define HAL_WDT_H

#include "hal_def.h"

/* Declares the watchdog interface: a configuration struct for the init call, then separate calls
   for interrupts, start, status and counter reload. The divider is 4 << (2 * code), so WDT_DIV_64,
   code 2, gives 64. */
typedef enum { WDT_DIV_4, WDT_DIV_16, WDT_DIV_64, WDT_DIV_256 } WDT_DIV_Type;
typedef enum { WDT_INTCFG_UNFIEN, WDT_INTCFG_WINMIEN } WDT_INTCFG_Type;

typedef struct {
    FunctionalState wdtResetEn;
    WDT_DIV_Type wdtClkDiv;
    uint32_t wdtTmrConst;
    uint32_t wdtWTmrConst;
} WDT_CFG_Type;

void HAL_WDT_Init(WDT_CFG_Type* config);
void HAL_WDT_ConfigInterrupt(WDT_INTCFG_Type interrupt, FunctionalState state);
void HAL_WDT_Start(FunctionalState state);
uint32_t HAL_WDT_GetStatus(void);
void HAL_WDT_ClearStatus(uint32_t flags);
void HAL_WDT_ReloadTimeCounter(void);

#endif
