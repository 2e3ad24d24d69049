/* TQ6H606 and TQ6H604 (Cortex-M0+): the peripheral registers the start-up code and the
 * generated initialisation write directly, at their addresses. The memory map is the sample
 * database's own. */
#ifndef TQ6H60X_H
#define TQ6H60X_H

#include <stdint.h>

/* System control unit: peripheral enable and peripheral clock enable. */
typedef struct {
    volatile uint32_t PER1;
    volatile uint32_t PCER1;
} SCU_Type;

/* One GPIO port: mode (two bits a pin), output type, alternate functions (four bits a pin),
 * pull-up/down (two bits a pin) and debounce. */
typedef struct {
    volatile uint32_t MOD;
    volatile uint32_t TYP;
    volatile uint32_t AFSR1;
    volatile uint32_t AFSR2;
    volatile uint32_t PUPD;
    volatile uint32_t INDR;
    volatile uint32_t OUTDR;
    volatile uint32_t BSR;
    volatile uint32_t BCR;
    volatile uint32_t OUTDMSK;
    volatile uint32_t DBCR;
} PORT_Type;

/* TIMER30: the output control register the generated code writes; the driver does the rest. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t PDR;
    volatile uint32_t ADR;
    volatile uint32_t BDR;
    volatile uint32_t CDR;
    volatile uint32_t CAPDR;
    volatile uint32_t PREDR;
    volatile uint32_t CNT;
    volatile uint32_t OUTCR;
} TIMER30_Type;

#define SCU ((SCU_Type*)0x40000000UL)
#define PA ((PORT_Type*)0x40001000UL)
#define PB ((PORT_Type*)0x40001100UL)
#define PC ((PORT_Type*)0x40001200UL)
#define PD ((PORT_Type*)0x40001300UL)
#define PE ((PORT_Type*)0x40001400UL)
#define PF ((PORT_Type*)0x40001500UL)
#define TIMER30 ((TIMER30_Type*)0x40002400UL)

#endif
