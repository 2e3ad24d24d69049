/* The TQ6W90x driver library: one include for the device and every driver header. */
#ifndef HAL_DRIVER_H
#define HAL_DRIVER_H

#include "TQ6W90x.h"
#include "system_device.h"
#include "hal_scu.h"
#include "hal_int.h"
#include "hal_def.h"
#include "hal_int.h"
#include "hal_i2c.h"
#include "hal_wdt.h"
#include "hal_adc.h"
#include "hal_wt.h"
#include "hal_uart.h"
#include "hal_usart.h"
#include "hal_timer1n.h"
#include "hal_timer2n.h"

#endif
