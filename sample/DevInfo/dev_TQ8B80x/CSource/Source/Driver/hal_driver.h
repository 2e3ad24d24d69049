/* The TQ8B80x driver library: one include for the device and every driver header. */
#ifndef HAL_DRIVER_H
#define HAL_DRIVER_H

#include "TQ8B80x.h"
#include "system_device.h"
#include "hal_def.h"
#include "hal_pmu.h"
#include "hal_pcu.h"
#include "hal_nvic.h"
#include "hal_timer.h"
#include "hal_uart.h"
#include "hal_i2c.h"
#include "hal_adc.h"
#include "hal_frt.h"
#include "hal_wdt.h"
#include "hal_pwm.h"
#include "hal_spi.h"

#endif
