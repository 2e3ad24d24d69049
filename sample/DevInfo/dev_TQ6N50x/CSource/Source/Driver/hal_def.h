/* Types every driver of the TQ6N50x library shares: the enable and truth values. */
#ifndef HAL_DEF_H
#define HAL_DEF_H

#include <stdint.h>
#include "TQ6N50x.h"

typedef enum { DISABLE = 0, ENABLE = 1 } FunctionalState;
typedef enum { FALSE = 0, TRUE = 1 } Bool;

#endif
