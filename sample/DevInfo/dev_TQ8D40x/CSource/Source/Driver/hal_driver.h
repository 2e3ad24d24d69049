/* The TQ8D406 driver library: one include for the device and every driver header. */
#ifndef HAL_DRIVER_H
#define HAL_DRIVER_H

#include "TQ8D406.h"
#include "system_device.h"
#include "hal_def.h"
#include "hal_scu.h"
#include "hal_gpio.h"

#endif
