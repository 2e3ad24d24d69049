/* Watchdog driver of the TQ6B70x (older names): its clock, the configuration passed by value, the
 * interrupts and the status. */
#ifndef HAL_WDT_H
#define HAL_WDT_H

#include "hal_def.h"

typedef enum { WDTCLK_WDTRC = 0, WDTCLK_MCCR3 } WDTCLK_Type;
typedef enum { WDT_DIV_4 = 0, WDT_DIV_16, WDT_DIV_64, WDT_DIV_256 } WDT_DIV_Type;
typedef enum { WDT_INTCFG_UNFIEN = 0, WDT_INTCFG_WINMIEN } WDT_INTCFG_Type;

typedef struct {
    FunctionalState wdtResetEn;
    WDT_DIV_Type wdtClkDiv;
    uint32_t wdtTmrConst;
    uint32_t wdtWTmrConst;
} WDT_CFG_Type;

void SCU_SetWdtClk(WDTCLK_Type clock);
void WDT_Init(WDT_CFG_Type config);
void WDT_IntConfig(WDT_INTCFG_Type source, FunctionalState state);
void WDT_Start(FunctionalState state);
uint32_t WDT_GetStatus(void);
void WDT_ClearStatus(uint32_t flags);
void WDT_ReloadTimeCounter(void);

#endif
