/* TIMER30 driver of the TQ6B65x: one configuration type naming every control field, the counts,
 * the prescaler and the dead time; the status and the start. */
#ifndef HAL_TIMER3N_H
#define HAL_TIMER3N_H

#include "hal_def.h"

/* Sets up the PWM timer from one structure, then starts it and handles its interrupt flags. The
   structure gathers the mode, the output and delay choices, the reload time and four separate
   counts, so one HAL_TIMER3n_Init call receives them together. Afterwards the status is read as a
   plain word and cleared by passing flags of the same width. */
typedef enum { TIMER3n_MODE_INTERVAL = 0, TIMER3n_MODE_CAPTURE, TIMER3n_MODE_BACKTOBACK } TIMER3n_MODE_Type;
typedef enum { TIMER3n_EXT_CLOCK_EDGE_FALLING = 0, TIMER3n_EXT_CLOCK_EDGE_RISING } TIMER3n_EXT_CLOCK_EDGE_Type;
typedef enum { TIMER3n_OUTPUT_MODE_6_CHANNEL = 0, TIMER3n_OUTPUT_MODE_FORCE_A_CHANNEL } TIMER3n_OUTPUT_MODE_Type;
typedef enum { TIMER3n_DELAY_POSITION_FRONT = 0, TIMER3n_DELAY_POSITION_BACK } TIMER3n_DELAY_POSITION_Type;
typedef enum {
    TIMER3n_CAPTURE_POLARITY_FALLING = 0,
    TIMER3n_CAPTURE_POLARITY_RISING,
    TIMER3n_CAPTURE_POLARITY_BOTH
} TIMER3n_CAPTURE_POLARITY_Type;
typedef enum {
    TIMER3n_DATA_RELOAD_TIME_WRITING = 0,
    TIMER3n_DATA_RELOAD_TIME_MATCH,
    TIMER3n_DATA_RELOAD_TIME_BOTTOM
} TIMER3n_DATA_RELOAD_TIME_Type;
typedef enum {
    /* The value is one less than the number in the name: TIMER3n_MATCH_INT_INTERVAL_1 is 0 and
       TIMER3n_MATCH_INT_INTERVAL_8 is 7. Code that starts from a count must subtract 1 before
       converting it to this type. */
    TIMER3n_MATCH_INT_INTERVAL_1 = 0,
    TIMER3n_MATCH_INT_INTERVAL_2,
    TIMER3n_MATCH_INT_INTERVAL_3,
    TIMER3n_MATCH_INT_INTERVAL_4,
    TIMER3n_MATCH_INT_INTERVAL_5,
    TIMER3n_MATCH_INT_INTERVAL_6,
    TIMER3n_MATCH_INT_INTERVAL_7,
    TIMER3n_MATCH_INT_INTERVAL_8
} TIMER3n_MATCH_INT_INTERVAL_Type;

/* Status flags. */
typedef uint32_t TIMER3n_STATUS_Type;
/* The match flags run C, B, A, P from bit 0 upwards, the reverse of the order of the data fields
   in the configuration. A and P together are 4 + 8 = 12. */
#define TIMER3n_STATUS_CMATCH_INT (1u << 0)
#define TIMER3n_STATUS_BMATCH_INT (1u << 1)
#define TIMER3n_STATUS_AMATCH_INT (1u << 2)
#define TIMER3n_STATUS_PMATCH_INT (1u << 3)
/* This flag is bit 6, value 64, and does not follow on from bit 3, so a mask of the four match
   flags (15) leaves it out. */
#define TIMER3n_STATUS_HIZ_INT (1u << 6)

typedef struct {
    FunctionalState ExtClock;
    TIMER3n_MODE_Type Mode;
    TIMER3n_EXT_CLOCK_EDGE_Type ExtClockEdge;
    TIMER3n_OUTPUT_MODE_Type OutputMode;
    FunctionalState DelayInsertion;
    TIMER3n_DELAY_POSITION_Type DelayPosition;
    TIMER3n_CAPTURE_POLARITY_Type CapturePolarity;
    TIMER3n_DATA_RELOAD_TIME_Type ReloadTime;
    TIMER3n_MATCH_INT_INTERVAL_Type MatchIntInterval;
    uint32_t PData;
    uint32_t AData;
    uint32_t BData;
    uint32_t CData;
    uint32_t PrescalerData;
    uint32_t DelayData;
} TIMER3n_CFG_Type;

HAL_Status_Type HAL_TIMER3n_Init(TIMER3n_Type* timer, TIMER3n_CFG_Type* config);
HAL_Status_Type HAL_TIMER3n_Start(TIMER3n_Type* timer);
uint32_t HAL_TIMER3n_GetStatus(TIMER3n_Type* timer);
HAL_Status_Type HAL_TIMER3n_ClearStatus(TIMER3n_Type* timer, TIMER3n_STATUS_Type flags);

#endif
