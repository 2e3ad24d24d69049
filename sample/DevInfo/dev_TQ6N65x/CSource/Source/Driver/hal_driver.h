/* The TQ6N65x driver library: one include for the device and every driver header. */
#ifndef HAL_DRIVER_H
#define HAL_DRIVER_H

#include "TQ6N65x.h"
#include "system_device.h"
#include "hal_scu.h"
#include "hal_int.h"
#include "hal_def.h"
#include "hal_scu.h"
#include "hal_int.h"
#include "hal_i2c.h"
#include "hal_lpuart.h"
#include "hal_crc.h"
#include "hal_ts.h"
#include "hal_wdt.h"
#include "hal_adc.h"
#include "hal_comp.h"
#include "hal_rtcc.h"
#include "hal_uart.h"
#include "hal_usart.h"
#include "hal_spi.h"
#include "hal_timer4n.h"
#include "hal_timer5n.h"
#include "hal_timer6n.h"

#endif
