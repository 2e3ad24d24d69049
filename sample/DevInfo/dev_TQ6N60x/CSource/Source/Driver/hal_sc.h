/* Smart-card interface driver of the TQ6N60x: configuration in smart-card or UART mode, the
 * pin levels, the automatic activation and the interrupts of an instance. */
#ifndef HAL_SC_H
#define HAL_SC_H

#include "hal_def.h"

/* Drives an instance either as a smart-card interface or as a UART. The mode is given to
   HAL_SC_ConfigStructInit, which works on an SCn_CFG_Type before HAL_SC_Init applies that
   structure to an instance. Later calls adjust levels, interrupts and control bits through
   uint32_t masks, and one set of bit positions serves enables, flags and status. */
typedef enum { SCn_SCI_MODE, SCn_UART_MODE } SCn_MODE_Type;
typedef enum { SCn_DATA_BIT_5, SCn_DATA_BIT_6, SCn_DATA_BIT_7, SCn_DATA_BIT_8 } SCn_DATA_BIT_Type;
/* Whether parity is used and which kind are separate settings; SCn_PARITY_BIT_ODD is 0, so a
   zeroed Parity field means odd, not none. */
typedef enum { SCn_PARITY_DISABLE, SCn_PARITY_ENABLE } SCn_PARITY_Type;
typedef enum { SCn_PARITY_BIT_ODD, SCn_PARITY_BIT_EVEN } SCn_PARITY_BIT_Type;
typedef enum { SCn_STOP_BIT_1, SCn_STOP_BIT_2 } SCn_STOP_BIT_Type;
typedef enum { SCn_OVR_SAMP_16, SCn_OVR_SAMP_8 } SCn_OVR_SAMP_Type;
typedef enum {
    SCn_INPUT_POLARITY_FALLING, SCn_INPUT_POLARITY_RISING, SCn_INPUT_POLARITY_BOTH
} SCn_INPUT_POLARITY_Type;

typedef struct {
    uint32_t Baudrate;
    uint32_t Baud_rate_Compensation;
    uint32_t SCI_clock_gen;
    uint32_t Extra_guard_time;
    uint32_t T3_dur_time;
    uint32_t T4_dur_time;
    SCn_DATA_BIT_Type Databits;
    SCn_PARITY_Type ParityEnDis;
    SCn_PARITY_BIT_Type Parity;
    SCn_STOP_BIT_Type Stopbits;
    SCn_OVR_SAMP_Type Oversampling;
} SCn_CFG_Type;

/* Bits of the second control register the level settings drive. */
#define SCn_CR2_CLKEN (1u << 4)
/* HAL_SC_SetLevel takes one of these masks together with the level, so the pin is chosen by the
   bit and the state by the second argument. */
#define SCn_CR2_CLKLV (1u << 5)
#define SCn_CR2_DATALV (1u << 6)
#define SCn_CR2_RSTLV (1u << 7)
#define SCn_CR2_PWRLV (1u << 8)
/* This has the same value as SCn_INTCFG_TXC (0x4). Both travel as uint32_t, so the compiler cannot
   notice one being passed where the other is meant. */
#define SCn_CR1_RXE (1u << 2)

/* Interrupt enables, and the flags and status bits of the same positions. */
#define SCn_INTCFG_RXC (1u << 0)
/* Transmit complete is bit 2, not bit 1; the positions have gaps and cannot be derived by
   counting. */
#define SCn_INTCFG_TXC (1u << 2)
#define SCn_INTCFG_RTO (1u << 6)
#define SCn_INTCFG_BLED (1u << 16)
#define SCn_INTCFG_SCIN (1u << 17)
#define SCn_INTCFG_TRYER (1u << 18)
#define SCn_INTCFG_CONED (1u << 19)
#define SCn_INTCFG_CONER (1u << 20)
#define SCn_INTCFG_SED (1u << 21)
#define SCn_INTCFG_SER (1u << 22)
#define SCn_INTCFG_RSTA (1u << 23)
/* Covers exactly the eleven enables above: 0x45 is bits 0, 2 and 6, and 0x00FF0000 is bits 16 to
   23. A new interrupt bit has to be added here as well. */
#define SCn_IFSR_BITMASK 0x00FF0045u
/* Aliases of the enable masks, so moving an enable bit moves its flag too. */
#define SCn_IFSR_RXC SCn_INTCFG_RXC
#define SCn_IFSR_TXC SCn_INTCFG_TXC
#define SCn_IFSR_SCIN SCn_INTCFG_SCIN
#define SCn_IFSR_CONED SCn_INTCFG_CONED
#define SCn_IFSR_CONER SCn_INTCFG_CONER
#define SCn_IFSR_SED SCn_INTCFG_SED
#define SCn_IFSR_SER SCn_INTCFG_SER
#define SCn_IFSR_RSTA SCn_INTCFG_RSTA
#define SCn_STATUS_RXC SCn_INTCFG_RXC
#define SCn_STATUS_SCIN SCn_INTCFG_SCIN
#define SCn_STATUS_CONED SCn_INTCFG_CONED
#define SCn_STATUS_CONER SCn_INTCFG_CONER
#define SCn_STATUS_SED SCn_INTCFG_SED
#define SCn_STATUS_SER SCn_INTCFG_SER
#define SCn_STATUS_RSTA SCn_INTCFG_RSTA

/* SCn_CFG_Type has no mode member and HAL_SC_Init takes no mode argument, so the mode is chosen
   here. */
void HAL_SC_ConfigStructInit(SCn_CFG_Type* config, SCn_MODE_Type mode, uint32_t baudrate);
void HAL_SC_Init(SCn_Type* sc, SCn_CFG_Type* config);
void HAL_SC_SetInPol(SCn_Type* sc, SCn_INPUT_POLARITY_Type polarity);
void HAL_SC_SetLevel(SCn_Type* sc, uint32_t bit, FlagStatus level);
void HAL_SC_ConfigInterrupt(SCn_Type* sc, uint32_t interrupt, FunctionalState state);
void HAL_SC_ControlConfig(SCn_Type* sc, uint32_t bit, FunctionalState state);
void HAL_SC_Enable(SCn_Type* sc, FunctionalState state);
void HAL_SC_AutoAct(SCn_Type* sc);
uint32_t HAL_SC_GetStatus(SCn_Type* sc);
void HAL_SC_ClearStatus(SCn_Type* sc, uint32_t status);

#endif
