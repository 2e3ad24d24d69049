/* Low-power UART driver of the TQ6N60x: configuration, data control and interrupts of an
 * instance. */
#ifndef HAL_LPUART_H
#define HAL_LPUART_H

#include "hal_def.h"

/* Configures and runs a low-power UART whose instance is passed to each call except
   HAL_LPUART_ConfigStructInit. That call works on the structure alone, so it belongs before
   HAL_LPUART_Init and before any field the caller wants to change. */
typedef enum { LPUARTn_DATA_BIT_5, LPUARTn_DATA_BIT_6, LPUARTn_DATA_BIT_7, LPUARTn_DATA_BIT_8 } LPUARTn_DATA_BIT_Type;
/* Odd is 1 and even is 2 here, so parity numbers must not be carried over from drivers that order
   them differently. */
typedef enum {
    LPUARTn_PARITY_BIT_NONE, LPUARTn_PARITY_BIT_ODD, LPUARTn_PARITY_BIT_EVEN, LPUARTn_PARITY_BIT_SP0,
    LPUARTn_PARITY_BIT_SP1
} LPUARTn_PARITY_BIT_Type;
typedef enum { LPUARTn_STOP_BIT_1, LPUARTn_STOP_BIT_2 } LPUARTn_STOP_BIT_Type;
/* The value is not the ratio: 16 is encoded as 0, 8 as 1 and 1 as 2. */
typedef enum { LPUARTn_OVRS_16, LPUARTn_OVRS_8, LPUARTn_OVRS_1 } LPUARTn_OVRS_Type;

typedef struct {
    /* The caller states the clock frequency; it has to match the clock that really feeds the
       instance for the baud rate to come out right. */
    uint32_t BaseClock;
    uint32_t Baudrate;
    LPUARTn_DATA_BIT_Type DataBit;
    LPUARTn_PARITY_BIT_Type ParityBit;
    LPUARTn_STOP_BIT_Type StopBit;
    LPUARTn_OVRS_Type OverSampling;
} LPUARTn_CFG_Type;

/* These are sequential selectors, not bit masks, so pass one per call. ORing RXE (2) with TXE (3)
   gives 3, which is TXE alone. */
typedef enum {
    LPUARTn_CONTROL_LPUEN, LPUARTn_CONTROL_WAKEN, LPUARTn_CONTROL_RXE, LPUARTn_CONTROL_TXE, LPUARTn_CONTROL_HDCOM,
    LPUARTn_CONTROL_RTOEN, LPUARTn_CONTROL_RCDEN, LPUARTn_CONTROL_DEPEN, LPUARTn_CONTROL_DEPOL
} LPUARTn_CONTROL_Type;
typedef enum {
    LPUARTn_INTCFG_RXCIEN, LPUARTn_INTCFG_TXCIEN, LPUARTn_INTCFG_SBDIEN, LPUARTn_INTCFG_RTOIEN, LPUARTn_INTCFG_RCDIEN
} LPUARTn_INTCFG_Type;

/* Unlike the interrupt selectors above, these are masks: TXCIEN is the number 1, while its flag is
   0x4. */
#define LPUARTn_IFSR_RXCIFLAG_Msk (1u << 0)
#define LPUARTn_IFSR_TXCIFLAG_Msk (1u << 2)

void HAL_LPUART_ConfigStructInit(LPUARTn_CFG_Type* config);
void HAL_LPUART_Init(LPUARTn_Type* lpuart, LPUARTn_CFG_Type* config);
void HAL_LPUART_DataControlConfig(LPUARTn_Type* lpuart, LPUARTn_CONTROL_Type control, FunctionalState state);
void HAL_LPUART_ConfigInterrupt(LPUARTn_Type* lpuart, LPUARTn_INTCFG_Type interrupt, FunctionalState state);
void HAL_LPUART_Enable(LPUARTn_Type* lpuart, FunctionalState state);
uint32_t HAL_LPUART_GetStatus(LPUARTn_Type* lpuart);

#endif
