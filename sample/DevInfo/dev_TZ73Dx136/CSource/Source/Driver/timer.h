/* Timer driver of the TZ73Dx136: the configurations of the four modes, the interrupts and
 * the status flags. */
#ifndef TIMER_H
#define TIMER_H

#include "hal_def.h"

typedef enum { PCLK_2 = 0, PCLK_4, PCLK_16, PCLK_64, EXT, TnC } TIMER_CKSEL_Type;
typedef enum { PERIODIC_MODE = 0, PWM_MODE, ONESHOT_MODE, CAPTURE_MODE } TIMER_MODE_Type;
typedef enum { START_LOW = 0, START_HIGH } TIMER_STARTLVL_Type;
typedef enum { RISING_EGDE = 0, FALLING_EGDE, BOTH_EGDE, NONE } TIMER_CLRMODE_Type;

typedef enum {
    TIMER_INTCFG_OVIE = 0x01,
    TIMER_INTCFG_MBIE = 0x02,
    TIMER_INTCFG_MAIE = 0x04,
    TIMER_INTCFG_QRIE = 0x10,
    TIMER_INTCFG_QDIRCHIE = 0x20,
    TIMER_INTCFG_QERRIE = 0x40
} TIMER_INTCFG_Type;

#define TIMER_SR_OVF 0x01u
#define TIMER_SR_MFB 0x02u
#define TIMER_SR_MFA 0x04u

/* Periodic mode: GRA is the period. */
typedef struct {
    TIMER_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t GRA;
    TIMER_STARTLVL_Type StartLevel;
    FunctionalState AdcTrgEn;
    uint32_t Cnt;
} TIMER_PERIODICCFG_Type;

/* PWM mode: GRA the duty, GRB the period. */
typedef struct {
    TIMER_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t GRA;
    uint32_t GRB;
    TIMER_STARTLVL_Type StartLevel;
    FunctionalState AdcTrgEn;
    uint32_t Cnt;
} TIMER_PWMCFG_Type;

/* One-shot mode: GRA the delay, GRB the output. */
typedef struct {
    TIMER_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t GRA;
    uint32_t GRB;
    TIMER_STARTLVL_Type StartLevel;
    FunctionalState AdcTrgEn;
    uint32_t Cnt;
} TIMER_ONESHOTCFG_Type;

typedef struct {
    TIMER_CKSEL_Type CkSel;
    uint32_t Prescaler;
    TIMER_CLRMODE_Type ClrMode;
    FunctionalState AdcTrgEn;
} TIMER_CAPTURECFG_Type;

/* `config` points to the configuration of `mode`. */
HAL_Status_Type TIMER_Init(TIMER_Type* timer, TIMER_MODE_Type mode, void* config);
void TIMER_IntConfig(TIMER_Type* timer, TIMER_INTCFG_Type source, FunctionalState state);
void TIMER_Cmd(TIMER_Type* timer, FunctionalState state);
void TIMER_ClearCounter(TIMER_Type* timer);
uint32_t TIMER_GetStatus(TIMER_Type* timer);
void TIMER_ClearStatus(TIMER_Type* timer, uint32_t status);

#endif
