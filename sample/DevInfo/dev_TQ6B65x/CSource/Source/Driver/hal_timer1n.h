/* TIMER1n driver of the TQ6B65x: one configuration type for every mode, the clock selection of
 * the system control unit, the interrupts, the status and the counter. */
#ifndef HAL_TIMER1N_H
#define HAL_TIMER1N_H

#include "hal_def.h"

/* Sets up, runs and polls a TIMER1n. The mode travels as its own argument to HAL_TIMER1n_Init,
   beside one configuration whose fields are the same whatever the mode. The clock choice takes no
   timer argument, so this call cannot select it per instance. The interrupt sources, the counter
   and the run state have their own calls, which name the timer they act on. */
typedef enum { T1NCLK_MCCR1 = 0, T1NCLK_PCLK } T1NCLK_Type;
typedef enum { TIMER1n_OUTPUT_POLARITY_HIGH = 0, TIMER1n_OUTPUT_POLARITY_LOW } TIMER1n_OUTPUT_POLARITY_Type;
typedef enum {
    TIMER1n_CAPTURE_POLARITY_FALLING = 0,
    TIMER1n_CAPTURE_POLARITY_RISING,
    TIMER1n_CAPTURE_POLARITY_BOTH
} TIMER1n_CAPTURE_POLARITY_Type;
typedef enum {
    TIMER1n_PERIODIC_MODE = 0,
    TIMER1n_CAPTURE_MODE,
    TIMER1n_ONESHOT_MODE,
    TIMER1n_PWM_MODE
} TIMER1n_MODE_Type;
/* These values are selectors, not masks: TIMER1n_INTCFG_CIE is 1, which as a status mask would
   name the match bit, while TIMER1n_STATUS_CAPTURE_INT is 2. */
typedef enum { TIMER1n_INTCFG_MIE = 0, TIMER1n_INTCFG_CIE } TIMER1n_INTCFG_Type;

/* Status bits. */
#define TIMER1n_STATUS_MATCH_INT (1u << 0)
#define TIMER1n_STATUS_CAPTURE_INT (1u << 1)

typedef struct {
    FunctionalState ExtClock;
    uint32_t PrescalerData;
    uint32_t AData;
    uint32_t BData;
    TIMER1n_OUTPUT_POLARITY_Type OutputPolarity;
    TIMER1n_CAPTURE_POLARITY_Type CapturePolarity;
} TIMER1n_CFG_Type;

void HAL_SCU_Timer1n_ClockConfig(T1NCLK_Type clock);
HAL_Status_Type HAL_TIMER1n_Init(TIMER1n_Type* timer, TIMER1n_MODE_Type mode, TIMER1n_CFG_Type* config);
HAL_Status_Type HAL_TIMER1n_ConfigInterrupt(TIMER1n_Type* timer, TIMER1n_INTCFG_Type source, FunctionalState state);
HAL_Status_Type HAL_TIMER1n_ClearCaptureInterrupt(TIMER1n_Type* timer);
HAL_Status_Type HAL_TIMER1n_ClearCounter(TIMER1n_Type* timer);
HAL_Status_Type HAL_TIMER1n_Cmd(TIMER1n_Type* timer, FunctionalState state);
uint32_t HAL_TIMER1n_GetStatus(TIMER1n_Type* timer);
HAL_Status_Type HAL_TIMER1n_ClearStatus(TIMER1n_Type* timer, uint32_t flags);

#endif
