/* The TZ73Dx136 driver library: one include for the device and every driver header. */
#ifndef HAL_DRIVER_H
#define HAL_DRIVER_H

#include "TZ73Dx136.h"
#include "system_device.h"
#include "hal_def.h"
#include "scu.h"
#include "gpio.h"
#include "uart.h"
#include "i2c.h"
#include "timer.h"
#include "wdt.h"
#include "spi.h"
#include "adc.h"

#endif
