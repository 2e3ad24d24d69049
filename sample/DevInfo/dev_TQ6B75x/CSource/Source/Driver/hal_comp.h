/* Comparator driver of TQ6B75x: the two comparators, their debounce and interrupts. */
#ifndef HAL_COMP_H
#define HAL_COMP_H

#include "hal_def.h"
#include "TQ6B75x.h"

typedef enum { COMP_MODE_UL = 0, COMP_MODE_Low, COMP_MODE_Medium, COMP_MODE_High } COMP_MODE_Type;
/* The list starts with N2, so the value is not the pin number: CP0_N2 is 0, CP0_N0 is 1 and CP0_N1
   is 2. */
typedef enum {
    COMP_INPUT_CP0_N2 = 0, COMP_INPUT_CP0_N0, COMP_INPUT_CP0_N1, COMP_INPUT_Vref12MV, COMP_INPUT_Vref9MV,
    COMP_INPUT_Vref6MV, COMP_INPUT_Vref3MV, COMP_INPUT_DAC_OUT3
} COMP_INPUT_Type;
typedef enum { COMP_HYSSEL_Off = 0, COMP_HYSSEL_Low, COMP_HYSSEL_Medium, COMP_HYSSEL_High } COMP_HYSSEL_Type;
typedef enum { COMP_DBCLK_SYSTEMCLK = 0, COMP_DBCLK_LSI750 } COMP_DBCLK_Type;
typedef enum { COMP_TRIOUT_NORMAL = 0, COMP_TRIOUT_INVERTED } COMP_TRIOUT_Type;
typedef enum { COMP_INTOUT_HIGH = 0, COMP_INTOUT_LOW } COMP_INTOUT_Type;
/* Counting starts at 1, so a zeroed variable names no mode here. The values do not combine as
   bits: rising (2) ORed with falling (3) is 3, still falling, and both edges need their own value,
   4. */
typedef enum {
    ICON_LEVEL = 1, ICON_RISING_EDGE_INT, ICON_FALLING_EDGE_INT, ICON_BOTH_EDGE_INT
} COMP_ICON_Type;

/* This call and the next two take no comparator pointer, so their effect cannot be directed at
   COMP0 or COMP1 by the caller. */
void HAL_COMP_Init(void);
void HAL_COMP_SetVoltage(FunctionalState state);
void HAL_COMP_SetWindowMode(FunctionalState state);
void HAL_COMP_SetModeLevel(COMP_Type* comp, COMP_MODE_Type mode);
void HAL_COMP_ConfigInputLevel(COMP_Type* comp, COMP_INPUT_Type input);
void HAL_COMP_ConfigHysterisis(COMP_Type* comp, COMP_HYSSEL_Type hysteresis);
/* The clock stands between two plain integers, and C converts freely between enumerations and
   integers, so arguments in the wrong order still compile. */
void HAL_COMP_ConfigDebounce(COMP_Type* comp, uint32_t shift, COMP_DBCLK_Type clock, uint32_t counter);
void HAL_COMP_ConfigInterrupt(COMP_Type* comp, COMP_TRIOUT_Type trigger, COMP_INTOUT_Type polarity,
                              COMP_ICON_Type mode);
void HAL_COMP_InterruptCmd(COMP_Type* comp, FunctionalState state);
void HAL_COMP_Cmd(COMP_Type* comp, FunctionalState state);
void HAL_COMP_ClearStatusAll_IT(void);

#endif
