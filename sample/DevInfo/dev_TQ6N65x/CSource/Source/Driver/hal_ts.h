/* Temperature sensor driver of the TQ6N65x. */
#ifndef HAL_TS_H
#define HAL_TS_H

#include "hal_def.h"

/* Measures temperature over an interval set at initialisation, with the enable at bit 7 and its
   flag at bit 8. */
typedef struct {
    uint32_t tsIntervalData;
} TS_CFG_Type;

#define TS_INTCFG_TSIEN (1u << 7)
#define TS_CR_TSIFLAG_Msk (1u << 8)

void HAL_TS_Init(TS_CFG_Type* config);
void HAL_TS_ConfigInterrupt(uint32_t interrupt, FunctionalState state);
uint32_t HAL_TS_GetStatus(void);
void HAL_TS_ClearStatus(uint32_t status);
uint32_t HAL_TS_GetCurrentCount(void);
/* The Cortex-M0+ has no floating-point unit, so float arithmetic runs in software. */
float HAL_TS_GetCurrentTemperature(void);

#endif
