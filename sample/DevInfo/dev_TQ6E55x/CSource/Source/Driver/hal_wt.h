/* Watch-timer driver of the TQ6E55x. */
#ifndef HAL_WT_H
#define HAL_WT_H

#include "hal_def.h"

/* Sets up the watch timer from a divider choice and a count constant, with separate calls for
   interrupt, start and status. */
typedef enum { WT_DIV_2_7, WT_DIV_2_13, WT_DIV_2_14, WT_DIV_2_14_MUL_DR } WT_DIV_Type;

typedef struct {
    WT_DIV_Type wtClkDiv;
    uint32_t wtTmrConst;
} WT_CFG_Type;

void HAL_WT_Init(WT_CFG_Type* config);
void HAL_WT_ConfigInterrupt(FunctionalState state);
void HAL_WT_Start(FunctionalState state);
uint32_t HAL_WT_GetStatus(void);
void HAL_WT_ClearStatus(void);

#endif
