/* Types every driver of the TZ73Dx136 library shares: switch states and results. */
#ifndef HAL_DEF_H
#define HAL_DEF_H

#include <stddef.h>
#include <stdint.h>

typedef enum {
    DISABLE = 0,
    ENABLE = !DISABLE
} FunctionalState;

typedef enum {
    HAL_OK = 0,
    HAL_ERROR,
    HAL_INVALID_PARAM
} HAL_Status_Type;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#endif
