/* TQ8D406: core clock shared by the start-up code and the drivers. */
#ifndef SYSTEM_DEVICE_H
#define SYSTEM_DEVICE_H

#include <stdint.h>

extern uint32_t SystemCoreClock;

#endif
