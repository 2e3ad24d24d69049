/* TQ6B70x: core and peripheral clocks shared by the start-up code and the drivers;
 * SystemClock_Config sets them. */
#ifndef SYSTEM_DEVICE_H
#define SYSTEM_DEVICE_H

#include <stdint.h>

extern uint32_t SystemCoreClock;
extern uint32_t SystemPeriClock;

#endif
