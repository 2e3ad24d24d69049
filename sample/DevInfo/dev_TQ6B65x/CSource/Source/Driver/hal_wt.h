/* Watch-timer driver of the TQ6B65x: its clock, the configuration, the interrupt, the status and
 * the start. */
#ifndef HAL_WT_H
#define HAL_WT_H

#include "hal_def.h"

typedef enum { WTCLK_MCCR3 = 0, WTCLK_SOSC, WTCLK_WDTRC } WTCLK_Type;
typedef enum { WT_DIVIDER_2_7 = 0, WT_DIVIDER_2_13, WT_DIVIDER_2_14, WT_DIVIDER_2_14_MUL_WTDR } WT_DIVIDER_Type;

typedef struct {
    WT_DIVIDER_Type ClockDivider;
    uint32_t MatchData;
} WT_CFG_Type;

void HAL_SCU_WT_ClockConfig(WTCLK_Type clock);
HAL_Status_Type HAL_WT_Init(WT_CFG_Type* config);
HAL_Status_Type HAL_WT_ConfigInterrupt(FunctionalState state);
HAL_Status_Type HAL_WT_Start(void);
uint32_t HAL_WT_GetStatus(void);
HAL_Status_Type HAL_WT_ClearStatus(void);

#endif
