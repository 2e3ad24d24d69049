/* Types every driver of the TQ6B70x library shares: switch states and results. The library is
 * the older one: its functions carry no HAL_ prefix. */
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
    ERROR = 0,
    SUCCESS = !ERROR
} Status;

#endif
