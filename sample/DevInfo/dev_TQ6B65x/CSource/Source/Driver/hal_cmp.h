/* Comparator driver of the TQ6B65x: hysteresis, input and reference, the debounce counter and
 * number, the interrupt triggers, the shared interrupt status and the start. */
#ifndef HAL_CMP_H
#define HAL_CMP_H

#include "hal_def.h"

typedef enum { CMP_0 = 0, CMP_1 } CMP_ID_Type;

typedef enum { CMP_HYSSEL_5_MILLIVOLTS = 0, CMP_HYSSEL_20_MILLIVOLTS } CMP_HYSSEL_Type;

/* The input pin of the input choice (CP0A/CP1A, CP1B, CP1C) and the reference (the CREF pin,
 * the 1 V band gap, the DAC output). */
typedef enum { CMP_SOURCE_0 = 0, CMP_SOURCE_1, CMP_SOURCE_2 } CMP_SOURCE_Type;
typedef enum { CMP_REFERENCE_0 = 0, CMP_REFERENCE_1, CMP_REFERENCE_2 } CMP_REFERENCE_Type;

typedef enum { CMP_TRIGGER_POL_NORMAL = 0, CMP_TRIGGER_POL_INVERTED } CMP_TRIGGER_POL_Type;
typedef enum { CMP_INTERRUPT_POL_HIGH = 0, CMP_INTERRUPT_POL_LOW } CMP_INTERRUPT_POL_Type;
typedef enum {
    CMP_INTERRUPT_MODE_LEVEL = 0,
    CMP_INTERRUPT_MODE_RISING_EDGE,
    CMP_INTERRUPT_MODE_FALLING_EDGE,
    CMP_INTERRUPT_MODE_BOTH_EDGE
} CMP_INTERRUPT_MODE_Type;

HAL_Status_Type HAL_CMP_Init(void);
HAL_Status_Type HAL_CMP_ConfigureHysterisis(CMP_ID_Type id, CMP_HYSSEL_Type voltage, FunctionalState state);
HAL_Status_Type HAL_CMP_ConfigureInput(CMP_ID_Type id, CMP_SOURCE_Type source, CMP_REFERENCE_Type reference);
/* The debounce time base both comparators count with. */
HAL_Status_Type HAL_CMP_ConfigureDBNCCounter(uint32_t count);
HAL_Status_Type HAL_CMP_ConfigureDBNCNumber(CMP_ID_Type id, uint32_t shift);
HAL_Status_Type HAL_CMP_ConfigureTriggers(CMP_ID_Type id, CMP_TRIGGER_POL_Type trigger,
                                          CMP_INTERRUPT_POL_Type polarity, CMP_INTERRUPT_MODE_Type mode);
HAL_Status_Type HAL_CMP_EnableInterrupt(CMP_ID_Type id, FunctionalState state);
uint32_t HAL_CMP_GetInterruptStatus(CMP_ID_Type id);
HAL_Status_Type HAL_CMP_ClearInterruptStatus(CMP_ID_Type id);
HAL_Status_Type HAL_CMP_Start(CMP_ID_Type id);

#endif
