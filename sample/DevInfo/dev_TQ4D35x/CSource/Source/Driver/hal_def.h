/* Types every driver of the TQ4D library shares: results, interrupt priorities and the event
 * callback that the drivers call from their interrupt handlers. */
#ifndef HAL_DEF_H
#define HAL_DEF_H

#include <stddef.h>
#include <stdint.h>

enum driver_error {
    DRIVER_ERROR_OK = 0,
    DRIVER_ERROR_PARAMETER,
    DRIVER_ERROR_BUSY,
    DRIVER_ERROR_TIMEOUT,
    DRIVER_ERROR_UNSUPPORTED
};

/* Level 0 is served first; the priority pages name the levels by number. */
enum driver_priority {
    DRIVER_PRIORITY_0 = 0,
    DRIVER_PRIORITY_1,
    DRIVER_PRIORITY_2,
    DRIVER_PRIORITY_3,
    DRIVER_PRIORITY_HIGHEST = DRIVER_PRIORITY_0,
    DRIVER_PRIORITY_LOWEST = 15
};

/* Called with the driver's event bits and the context given at initialisation. */
typedef void (*driver_event_callback_t)(uint32_t event, void* context);

#endif
