/* Definitions shared by the TQ8B80x drivers. */
#ifndef HAL_DEF_H
#define HAL_DEF_H

#include <stdint.h>

#define INTR_ENABLE 1u
#define INTR_DISABLE 0u

typedef enum { DISABLE = 0, ENABLE = 1 } FunctionalState;

#endif
