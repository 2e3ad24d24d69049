/* Watchdog driver of the TZ73Dx136. */
#ifndef WDT_H
#define WDT_H

#include "hal_def.h"

typedef struct {
    FunctionalState wdtResetEn;
    FunctionalState wdtCountEn;
    uint8_t wdtClkSel;     /* 0 PCLK, 1 the WDT clock of MCCR3 */
    uint8_t wdtPrescaler;  /* 0 to 7: divisor 1, 4, 8, 16, 32, 64, 128, 256 */
    uint32_t wdtTmrConst;
} WDT_CFG_Type;

void WDT_Configure(WDT_CFG_Type config);
void WDT_Start(FunctionalState state);
/* Reloads the counter with `counts` clocks. */
void WDT_UpdateTimeOut(uint32_t counts);

#endif
