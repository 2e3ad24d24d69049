/* Watchdog driver of the TQ6B65x: its clock, the configuration, both interrupt enables in one
 * call, the status and the start. */
#ifndef HAL_WDT_H
#define HAL_WDT_H

#include "hal_def.h"

#ifndef FALSE
#define FALSE 0
#define TRUE 1
#endif

typedef enum { WDTCLK_WDTRC = 0, WDTCLK_MCCR3 } WDTCLK_Type;
typedef enum { WDT_DIVIDER_4 = 0, WDT_DIVIDER_16, WDT_DIVIDER_64, WDT_DIVIDER_256 } WDT_DIVIDER_Type;
typedef enum { WDT_INTCFG_WINMI_DISABLE = 0, WDT_INTCFG_WINMI_ENABLE } WDT_INTCFG_WINMI_Type;
typedef enum { WDT_INTCFG_UNFI_DISABLE = 0, WDT_INTCFG_UNFI_ENABLE } WDT_INTCFG_UNFI_Type;

/* Status flags. */
#define WDT_STATUS_UNDERFLOW_INT (1u << 0)
#define WDT_STATUS_WINDOW_MATCH_INT (1u << 1)

typedef struct {
    uint32_t EnableReset;
    WDT_DIVIDER_Type ClockDivider;
    uint32_t Data;
    uint32_t WindowData;
} WDT_CFG_Type;

void HAL_SCU_WDT_ClockConfig(WDTCLK_Type clock);
HAL_Status_Type HAL_WDT_Init(WDT_CFG_Type* config);
HAL_Status_Type HAL_WDT_ConfigureInterrupt(WDT_INTCFG_WINMI_Type windowMatch, WDT_INTCFG_UNFI_Type underflow);
HAL_Status_Type HAL_WDT_Start(void);
uint32_t HAL_WDT_GetStatus(void);
HAL_Status_Type HAL_WDT_ClearStatus(uint32_t flags);

#endif
