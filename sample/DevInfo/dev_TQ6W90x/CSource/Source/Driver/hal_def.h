/* Types the drivers of the TQ6W90x library share: the enable, truth, bit-level and result values. */
#ifndef HAL_DEF_H
#define HAL_DEF_H

#include <stdint.h>
#include "TQ6W90x.h"

typedef enum { DISABLE = 0, ENABLE = 1 } FunctionalState;
typedef enum { FALSE = 0, TRUE = 1 } Bool;
typedef enum { RESET = 0, SET = 1 } FlagStatus;
typedef enum { HAL_OK = 0, HAL_ERROR = 1 } HAL_StatusTypeDef;

#endif
