// Init_GPIO of the PLL families as PllFamily writes it: one record per family with its
// alternate-function lists (by port, as the families' tables give them) and what its function
// says differently.
#pragma once

#include "pll/PllFamily.h"

// AFSR1 alone, the PCU key lines of the SEG and COM pins after every port, the HAL handlers.
extern const PllGpioDesc kPllGpioTq6b60;
// AFSR1 and AFSR2, the HAL handlers with port F cast to PORT_Type*.
extern const PllGpioDesc kPllGpioTq6b65;
// AFSR1 and AFSR2, the handlers in the older driver names.
extern const PllGpioDesc kPllGpioTq6b70;
