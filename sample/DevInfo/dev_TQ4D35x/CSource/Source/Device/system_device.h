/* TQ4D: core and peripheral clocks and the delay-loop count shared by the start-up code and
 * the drivers; SystemClock_Config sets them. */
#ifndef SYSTEM_DEVICE_H
#define SYSTEM_DEVICE_H

#include <stdint.h>

extern uint32_t SystemCoreClock;
extern uint32_t SystemPeriClock;
/* Loop count of a 100 us busy wait at SystemCoreClock. */
extern uint32_t SystemDelayCount;

#endif
