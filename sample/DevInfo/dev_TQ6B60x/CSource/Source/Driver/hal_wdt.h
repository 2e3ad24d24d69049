/* Watchdog driver of the TQ6B60x: its clock, the configuration passed by value, the interrupts
 * and the status. */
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

void HAL_SCU_WDT_ClockConfig(WDTCLK_Type clock);
HAL_Status_Type HAL_WDT_Init(WDT_CFG_Type config);
HAL_Status_Type HAL_WDT_ConfigInterrupt(WDT_INTCFG_Type source, FunctionalState state);
HAL_Status_Type HAL_WDT_Start(FunctionalState state);
uint32_t HAL_WDT_GetStatus(void);
HAL_Status_Type HAL_WDT_ClearStatus(uint32_t flags);
HAL_Status_Type HAL_WDT_ReloadTimeCounter(void);

#endif
