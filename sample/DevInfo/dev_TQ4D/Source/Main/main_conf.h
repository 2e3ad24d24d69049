/* Configuration shared by the generated sources. */
#ifndef MAIN_CONF_H
#define MAIN_CONF_H

#include <stdint.h>
#include "system_device.h"

#endif
