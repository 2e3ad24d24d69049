/* TIMER2n driver of the TQ6B65x: one configuration type naming every field, the status and the
 * counter. */
#ifndef HAL_TIMER2N_H
#define HAL_TIMER2N_H

#include "hal_def.h"

/* Sets up a TIMER2n from one structure, then starts it, reads its status and clears its counter.
   The mode and both interrupt enables are fields of that structure, so they are settled when
   HAL_TIMER2n_Init receives it and need no further argument. The start takes only the timer, with
   no state to pass. */
typedef enum {
    TIMER2n_MODE_PERIODIC = 0,
    TIMER2n_MODE_CAPTURE,
    TIMER2n_MODE_ONESHOT,
    TIMER2n_MODE_PWM
} TIMER2n_MODE_Type;
typedef enum { TIMER2n_EXT_CLOCK_EDGE_FALLING = 0, TIMER2n_EXT_CLOCK_EDGE_RISING } TIMER2n_EXT_CLOCK_EDGE_Type;
typedef enum {
    TIMER2n_CAPTURE_SIGNAL_EXTERNAL = 0,
    TIMER2n_CAPTURE_SIGNAL_LSE,
    TIMER2n_CAPTURE_SIGNAL_WDTRC
} TIMER2n_CAPTURE_SIGNAL_Type;
typedef enum { TIMER2n_OUTPUT_POLARITY_HIGH = 0, TIMER2n_OUTPUT_POLARITY_LOW } TIMER2n_OUTPUT_POLARITY_Type;
typedef enum {
    TIMER2n_CAPTURE_POLARITY_FALLING = 0,
    TIMER2n_CAPTURE_POLARITY_RISING,
    TIMER2n_CAPTURE_POLARITY_BOTH
} TIMER2n_CAPTURE_POLARITY_Type;

/* Status bits. */
#define TIMER2n_STATUS_MATCH_INT (1u << 0)
/* The two masks occupy separate bits and combine with OR: match is 1, capture is 2, and 3 names
   both in one word. */
#define TIMER2n_STATUS_CAPTURE_INT (1u << 1)

typedef struct {
    FunctionalState ExtClock;
    TIMER2n_MODE_Type Mode;
    TIMER2n_EXT_CLOCK_EDGE_Type ExtClockEdge;
    TIMER2n_CAPTURE_SIGNAL_Type CaptureSignal;
    TIMER2n_OUTPUT_POLARITY_Type OutputPolarity;
    TIMER2n_CAPTURE_POLARITY_Type CapturePolarity;
    /* The two interrupt enables are independent fields, so a configuration can ask for either,
       both or neither. */
    FunctionalState MatchInterrupt;
    FunctionalState CaptureInterrupt;
    uint32_t AData;
    uint32_t BData;
    uint32_t PrescalerData;
} TIMER2n_CFG_Type;

HAL_Status_Type HAL_TIMER2n_Init(TIMER2n_Type* timer, TIMER2n_CFG_Type* config);
uint32_t HAL_TIMER2n_GetStatus(TIMER2n_Type* timer);
HAL_Status_Type HAL_TIMER2n_ClearStatus(TIMER2n_Type* timer, uint32_t flags);
HAL_Status_Type HAL_TIMER2n_ClearCounter(TIMER2n_Type* timer);
HAL_Status_Type HAL_TIMER2n_Start(TIMER2n_Type* timer);

#endif
