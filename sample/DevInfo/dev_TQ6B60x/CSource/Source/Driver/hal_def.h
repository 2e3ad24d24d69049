/* Types every driver of the TQ6B60x library shares: switch states and results. */
#ifndef HAL_DEF_H
#define HAL_DEF_H

#include <stddef.h>
#include <stdint.h>

typedef enum {
    DISABLE = 0,
    ENABLE = !DISABLE
} FunctionalState;

typedef enum {
    FALSE = 0,
    TRUE = !FALSE
} Bool;

typedef enum {
    HAL_OK = 0,
    HAL_ERROR,
    HAL_INVALID_PARAM
} HAL_Status_Type;

#endif
