/* TQ8B80x port control driver: pin function, direction and pull resistors. */
#ifndef HAL_PCU_H
#define HAL_PCU_H

#include "TQ8B80x.h"

typedef enum {
    PIN_0 = 0, PIN_1, PIN_2, PIN_3, PIN_4, PIN_5, PIN_6, PIN_7,
    PIN_8, PIN_9, PIN_10, PIN_11, PIN_12, PIN_13, PIN_14, PIN_15
} PCU_PIN;

/* Alternate functions, by the pin they belong to. */
#define PC6_MUX_nRESET 1u

typedef enum {
    LOGIC_OUTPUT = 0,
    OPEN_DRAIN_OUTPUT = 1,
    LOGIC_INPUT = 2,
    ANALOG_INPUT = 3
} PCU_DIRECTION;

typedef enum {
    PUPD_DISABLE = 0,
    PUPD_PULLUP = 1
} PCU_PULL;

void PCU_ConfigureFunction(PCU_Type* port, PCU_PIN pin, uint32_t function);
void PCU_SetDirection(PCU_Type* port, PCU_PIN pin, PCU_DIRECTION direction);
void PCU_ConfigurePullupdown(PCU_Type* port, PCU_PIN pin, PCU_PULL pull);

#endif
