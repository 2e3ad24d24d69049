/* Types every driver of the TQ6B75x library shares: results and the enable switch. */
#ifndef HAL_DEF_H
#define HAL_DEF_H

#include <stddef.h>
#include <stdint.h>

typedef enum {
    SUCCESS = 0,
    HAL_OK = 0,
    ERROR = 1
} HAL_Status_Type;

typedef enum {
    DISABLE = 0,
    ENABLE = 1
} FunctionalState;

#endif
