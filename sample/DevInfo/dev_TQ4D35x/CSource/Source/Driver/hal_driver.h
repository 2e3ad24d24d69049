/* The TQ4D driver library: one include for the device and every driver header. */
#ifndef HAL_DRIVER_H
#define HAL_DRIVER_H

#include "TQ4D.h"
#include "system_device.h"
#include "hal_def.h"
#include "hal_scu.h"
#include "hal_gpio.h"
#include "hal_wdt.h"
#include "hal_frt.h"
#include "hal_dma.h"
#include "hal_adc.h"
#include "hal_pga.h"
#include "hal_dac.h"
#include "hal_cmp.h"
#include "hal_timer.h"
#include "hal_mpwm.h"
#include "hal_pfcp.h"
#include "hal_uart.h"
#include "hal_spi.h"
#include "hal_i2c.h"
#include "hal_crc.h"
#include "hal_rng.h"
#include "hal_aes128.h"

#endif
