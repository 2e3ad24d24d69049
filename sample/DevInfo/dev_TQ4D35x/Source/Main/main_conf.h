/* Configuration shared by the generated sources: the device, its drivers, and the functions
 * the generated code calls but leaves to the application or writes after their first use. */
#ifndef MAIN_CONF_H
#define MAIN_CONF_H

#include <stdint.h>
#include "hal_driver.h"

void Error_Handler(void);

/* Clock-failure callbacks: SystemClock.c defines the ones whose monitor is enabled. */
void HSE_ClockFail_Callback(uint32_t event, void* context);
void MCLK_ClockFail_Callback(uint32_t event, void* context);
void LSE_ClockFail_Callback(uint32_t event, void* context);

#endif
