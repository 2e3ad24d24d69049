/* Comparator driver of the TQ6B70x: hysteresis, reference and input, the enable, the debounce
 * (shift and the base count both comparators share), the interrupt and its status. */
#ifndef HAL_CMP_H
#define HAL_CMP_H

#include "hal_def.h"

typedef enum { CMP_HYSSEL_5MV = 0, CMP_HYSSEL_20MV } CMP_HYSSEL_Type;
/* The CREF pin, the 1 V band gap, the DAC output. */
typedef enum { CMP_REF_CREF = 0, CMP_REF_BGR1V, CMP_REF_DACOUT } CMP_REF_Type;
/* CP0 (CMP0) or CP1A (CMP1), CP1B, CP1C. */
typedef enum { CMP_INPUT_CP0 = 0, CMP_INPUT_CP1A = 0, CMP_INPUT_CP1B, CMP_INPUT_CP1C } CMP_INPUT_Type;
typedef enum { CMP_TRIOUT_NORMAL = 0, CMP_TRIOUT_INVERTED } CMP_TRIOUT_Type;
typedef enum { CMP_INTOUT_HIGH = 0, CMP_INTOUT_LOW } CMP_INTOUT_Type;
typedef enum { ICON_LEVEL = 0, ICON_RISING_EDGE_INT, ICON_FALLING_EDGE_INT, ICON_BOTH_EDGE_INT } CMP_ICON_Type;

void CMP_HysterisisConfigure(CMP_Type* cmp, CMP_HYSSEL_Type voltage, FunctionalState state);
void CMP_ConfigureFunction(CMP_Type* cmp, CMP_REF_Type reference, CMP_INPUT_Type input);
void CMP_Cmd(CMP_Type* cmp, FunctionalState state);
void CMP_Debounce(CMP_Type* cmp, uint32_t shift, uint32_t baseCount);
void CMP_IntConfigure(CMP_Type* cmp, CMP_TRIOUT_Type trigger, CMP_INTOUT_Type polarity, CMP_ICON_Type detection);
void CMP_IntCmd(CMP_Type* cmp, FunctionalState state);
void CMP_ClearIntAll(void);
uint32_t CMP_GetIntStatusSelect(CMP_Type* cmp);
void CMP_ClearIntSelect(CMP_Type* cmp);

#endif
