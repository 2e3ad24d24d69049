/* Watch-timer driver of the TQ6B70x (older names): its clock, the configuration passed by value,
 * the interrupt and the status. */
#ifndef HAL_WT_H
#define HAL_WT_H

#include "hal_def.h"

typedef enum { WTCLK_MCCR3 = 0, WTCLK_SOSC, WTCLK_WDTRC } WTCLK_Type;
typedef enum { WT_DIV_2_7 = 0, WT_DIV_2_13, WT_DIV_2_14, WT_DIV_2_14_MUL_WTDR } WT_DIV_Type;

typedef struct {
    WT_DIV_Type wtClkDiv;
    uint32_t wtTmrConst;
} WT_CFG_Type;

void SCU_SetWtClk(WTCLK_Type clock);
void WT_Init(WT_CFG_Type config);
void WT_IntConfig(FunctionalState state);
void WT_Start(FunctionalState state);
uint32_t WT_GetStatus(void);
void WT_ClearStatus(void);

#endif
