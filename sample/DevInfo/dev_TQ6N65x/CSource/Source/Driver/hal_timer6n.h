/* TIMER6n driver of the TQ6N65x: its configuration, match interrupt, status and enable. */
#ifndef HAL_TIMER6N_H
#define HAL_TIMER6N_H

#include "hal_def.h"

typedef struct {
    uint32_t DR;
} TIMER6n_CFG_Type;

#define TIMER6n_CR_T6nMIEN_Msk (1u << 7)
#define TIMER6n_CR_T6nMIFLAG_Msk (1u << 8)

void HAL_TIMER6n_Init(TIMER6n_Type* timer, TIMER6n_CFG_Type* config);
void HAL_TIMER6n_ConfigInterrupt(TIMER6n_Type* timer, uint32_t interrupt, FunctionalState state);
void HAL_TIMER6n_Enable(TIMER6n_Type* timer);
uint32_t HAL_TIMER6n_GetStatus(TIMER6n_Type* timer);
void HAL_TIMER6n_ClearStatus(TIMER6n_Type* timer, uint32_t flags);

#endif
