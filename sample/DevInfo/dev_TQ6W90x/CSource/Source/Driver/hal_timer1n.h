/* TIMER1n driver of the TQ6W90x: the four mode configurations, interrupts and flags. */
#ifndef HAL_TIMER1N_H
#define HAL_TIMER1N_H

#include "hal_def.h"

/* Declares a timer interface in which the mode passed to the init call decides which configuration
   struct belongs behind its untyped pointer. Interrupt set-up and start or stop are separate
   calls, while the macros work directly on the timer's CR register. */
typedef enum { TIMER1n_PCLK, TIMER1n_ECn } TIMER1n_CKSEL_Type;
typedef enum { TIMER1n_START_HIGH, TIMER1n_START_LOW } TIMER1n_STARTLVL_Type;
typedef enum { TIMER1n_FALLING_EGDE, TIMER1n_RISING_EGDE, TIMER1n_BOTH_EGDE } TIMER1n_CLRMODE_Type;
typedef enum { TIMER1n_PERIODIC_MODE, TIMER1n_CAPTURE_MODE, TIMER1n_ONESHOT_MODE, TIMER1n_PWM_MODE } TIMER1n_MODE_Type;
typedef enum { TIMER1n_INTCFG_MIE, TIMER1n_INTCFG_CIE } TIMER1n_INTCFG_Type;

typedef struct {
    TIMER1n_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t ADR;
    TIMER1n_STARTLVL_Type StartLevel;
} TIMER1n_PERIODICCFG_Type;

typedef struct {
    TIMER1n_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t ADR;
    TIMER1n_CLRMODE_Type ClrMode;
} TIMER1n_CAPTURECFG_Type;

typedef struct {
    TIMER1n_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t ADR;
    uint32_t BDR;
    TIMER1n_STARTLVL_Type StartLevel;
} TIMER1n_ONESHOTCFG_Type;

typedef TIMER1n_ONESHOTCFG_Type TIMER1n_PWMCFG_Type;

/* The void pointer hides a mismatch from the compiler: the fourth field is StartLevel for periodic
   mode, ClrMode for capture and BDR for one-shot and PWM. */
void HAL_TIMER1n_Init(TIMER1n_Type* timer, TIMER1n_MODE_Type mode, void* config);
void HAL_TIMER1n_ConfigInterrupt(TIMER1n_Type* timer, TIMER1n_INTCFG_Type interrupt, FunctionalState state);
void HAL_TIMER1n_Cmd(TIMER1n_Type* timer, FunctionalState state);

#define TIMER1n_ClrCnt(t) ((t)->CR |= (1u << 0))
#define T1nCapInt_ClrFg(t) ((t)->CR |= (1u << 2))
/* Shifts bit 3 down so the result is 0 or 1: a CR of 0x08 gives 1. */
#define T1nMaInt_GetFg(t) (((t)->CR >> 3) & 1u)
#define T1nMaInt_ClrFg(t) ((t)->CR |= (1u << 3))

#endif
