/* The TZ73Dx072 driver library: one include for the device and every driver header. */
#ifndef HAL_DRIVER_H
#define HAL_DRIVER_H

#include "TZ73Dx072.h"
#include "system_device.h"
#include "hal_def.h"
#include "hal_scu.h"
#include "hal_gpio.h"
#include "hal_uart.h"
#include "hal_i2c.h"
#include "hal_timer.h"
#include "hal_wdt.h"
#include "hal_spi.h"
#include "hal_adc.h"

#endif
