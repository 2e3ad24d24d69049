/* TIMER1n driver of the TQ6B70x (older names): one configuration type per mode, the clock
 * selection of the system control unit, the interrupts, the flags and the counter. */
#ifndef HAL_TIMER1N_H
#define HAL_TIMER1N_H

#include "hal_def.h"

typedef enum { T1NCLK_MCCR1 = 0, T1NCLK_PCLK } T1NCLK_Type;
typedef enum { TIMER1n_MCCR1PCLK = 0, TIMER1n_ECn } TIMER1n_CKSEL_Type;
typedef enum { TIMER1n_START_HIGH = 0, TIMER1n_START_LOW } TIMER1n_STARTLVL_Type;
typedef enum { TIMER1n_FALLING_EGDE = 0, TIMER1n_RISING_EGDE, TIMER1n_BOTH_EGDE } TIMER1n_CLRMODE_Type;
typedef enum {
    TIMER1n_PERIODIC_MODE = 0,
    TIMER1n_CAPTURE_MODE,
    TIMER1n_ONESHOT_MODE,
    TIMER1n_PWM_MODE
} TIMER1n_MODE_Type;
typedef enum { TIMER1n_INTCFG_MIE = 0, TIMER1n_INTCFG_CIE } TIMER1n_INTCFG_Type;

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

void SCU_SetTimer1nClk(T1NCLK_Type clock);
/* `config` is the configuration type of `mode`. */
void TIMER1n_Init(TIMER1n_Type* timer, TIMER1n_MODE_Type mode, void* config);
void TIMER1n_IntConfig(TIMER1n_Type* timer, TIMER1n_INTCFG_Type source, FunctionalState state);
void TIMER1n_ClrCnt(TIMER1n_Type* timer);
void TIMER1n_Cmd(TIMER1n_Type* timer, FunctionalState state);
uint32_t TIMER1nMaInt_GetFg(TIMER1n_Type* timer);
void TIMER1nMaInt_ClrFg(TIMER1n_Type* timer);
void TIMER1nCapInt_ClrFg(TIMER1n_Type* timer);

#endif
