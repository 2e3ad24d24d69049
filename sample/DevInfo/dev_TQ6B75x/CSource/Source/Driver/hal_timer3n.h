/* TIMER30 driver of TQ6B75x: the PWM timer's modes, outputs, high-impedance control, delay,
 * ADC triggers and interrupts; each option is its register bit or field, ORed into words. */
#ifndef HAL_TIMER3N_H
#define HAL_TIMER3N_H

#include "hal_def.h"
#include "TQ6B75x.h"

typedef enum { T30_CLKINT = 0, T30_CLKEXT } T30_CLK_Type;
typedef enum { T30_INVM = 0, T30_CAPM, T30_BTOB } T30_MS_Type;
typedef enum { T30_6CHMOD = 0, T30_FORAMOD } T30_FORCA_Type;
typedef enum { T30_UPWRITE = 0, T30_UPMATCH, T30_UPBOTTOM } T30_UPDT_Type;
/* The value is the number of periods less one, so T30_E1PERIOD is 0 and T30_E8PERIOD is 7, which
   fits in three bits. */
typedef enum {
    T30_E1PERIOD = 0, T30_E2PERIOD, T30_E3PERIOD, T30_E4PERIOD, T30_E5PERIOD, T30_E6PERIOD, T30_E7PERIOD,
    T30_E8PERIOD
} T30_PMOC_Type;
typedef enum { T30_FEDGE = 0, T30_REDGE } T30_ECE_Type;
typedef enum { T30_CAPFALL = 0, T30_CAPRISE, T30_CAPBOTH } T30_CPOL_Type;

typedef struct {
    T30_CLK_Type CLK;
    T30_MS_Type MS;
    T30_FORCA_Type FORCA;
    T30_UPDT_Type UPDT;
    T30_PMOC_Type PMOC;
    T30_ECE_Type ECE;
    uint32_t Prescaler;
    T30_CPOL_Type CPOL;
} TIMER3n_CFG_Type;

/* The zero forms here and below record a choice but add no bits, and ORing one in does not undo
   its partner: T30HIZ_ENABLE | T30HIZ_DISABLE is still 0x80. Use one name from a pair. */
#define T30HIZ_DISABLE (0UL << 7)
#define T30HIZ_ENABLE (1UL << 7)
#define T30HIZ_BLNKFALL (0UL << 2)
/* Bits 2 and 7 do not collide with the TIMER30_HIZCR_ masks at bits 0, 1, 4 and 8, so both sets
   can be ORed into one word. */
#define T30HIZ_BLNKRISE (1UL << 2)
/* These four are plain 0 or 1 without a shift, since insert and position are separate arguments of
   HAL_TIMER3n_SetDelayTime. ORing them would lose one: T30_DLYINSEN and T30_INSBACK are both 1. */
#define T30_DLYINSDIS 0UL
#define T30_DLYINSEN 1UL
#define T30_INSFRONT 0UL
#define T30_INSBACK 1UL
/* One bit a trigger source, to be ORed: T30ADT_CMTGEN | T30ADT_PMTGEN is 0x09. */
#define T30ADT_CMTGDIS (0UL << 0)
#define T30ADT_CMTGEN (1UL << 0)
#define T30ADT_BMTGDIS (0UL << 1)
#define T30ADT_BMTGEN (1UL << 1)
#define T30ADT_AMTGDIS (0UL << 2)
#define T30ADT_AMTGEN (1UL << 2)
#define T30ADT_PMTGDIS (0UL << 3)
#define T30ADT_PMTGEN (1UL << 3)
#define T30ADT_BTTGDIS (0UL << 4)
#define T30ADT_BTTGEN (1UL << 4)
/* Within a group the order runs from C in the lowest bit up to A. The second group starts at bit
   4, leaving bit 3 unnamed, so the six high forms together are 0x77. */
#define T30O_CALOW (0UL << 0)
#define T30O_CAHIGH (1UL << 0)
#define T30O_BALOW (0UL << 1)
#define T30O_BAHIGH (1UL << 1)
#define T30O_AALOW (0UL << 2)
#define T30O_AAHIGH (1UL << 2)
#define T30O_CBLOW (0UL << 4)
#define T30O_CBHIGH (1UL << 4)
#define T30O_BBLOW (0UL << 5)
#define T30O_BBHIGH (1UL << 5)
#define T30O_ABLOW (0UL << 6)
#define T30O_ABHIGH (1UL << 6)
/* The APO and BPO bits lie well above the level bits, so they can share a word with them:
   T30O_AAHIGH | T30O_APOHIGH is 0x4004. */
#define T30O_APOLOW (0UL << 14)
#define T30O_APOHIGH (1UL << 14)
#define T30O_BPOLOW (0UL << 15)
#define T30O_BPOHIGH (1UL << 15)
/* Bits 0 to 3 and bit 6 match the TIMER30_INTFLAG_ masks of the device header, so T30INT_PMATEN
   and T30PMIFLAG are both 0x08. Keep the two sets aligned. */
#define T30INT_CMATEN (1UL << 0)
#define T30INT_BMATEN (1UL << 1)
#define T30INT_AMATEN (1UL << 2)
#define T30INT_PMATEN (1UL << 3)
#define T30INT_BOTEN (1UL << 4)
#define T30INT_CAPEN (1UL << 5)
#define T30INT_HIZEN (1UL << 6)

void HAL_TIMER3n_Init(TIMER3n_Type* timer, TIMER3n_CFG_Type* config);
void HAL_TIMER3n_SetHizReg(TIMER3n_Type* timer, uint32_t hizcr);
void HAL_TIMER3n_SetDelayTime(TIMER3n_Type* timer, uint32_t insert, uint32_t position, uint32_t delay);
void HAL_TIMER3n_SetADCTrigger(TIMER3n_Type* timer, uint32_t triggers, uint32_t data);
void HAL_TIMER3n_OutputCtrl(TIMER3n_Type* timer, FunctionalState state, uint32_t outputA, uint32_t outputB);
/* The state comes before the mask here, the reverse of the ADC and SPI drivers. Swapped arguments
   still compile in C, and ENABLE would then be read as 1, the value of T30INT_CMATEN. */
void HAL_TIMER3n_ConfigInterrupt(TIMER3n_Type* timer, FunctionalState state, uint32_t interrupt);
void HAL_TIMER3n_Start(TIMER3n_Type* timer, FunctionalState state);
uint32_t HAL_TIMER3n_GetStatus_IT(TIMER3n_Type* timer);
void HAL_TIMER3n_ClearStatus_IT(TIMER3n_Type* timer, uint32_t status);

#endif
