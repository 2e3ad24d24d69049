/* Configuration shared by the generated sources: the device, its drivers, and the functions
 * the generated code calls but leaves to the application. */
#ifndef MAIN_CONF_H
#define MAIN_CONF_H

#include <stdint.h>
#include "hal_driver.h"

void Error_Handler(void);

#endif
