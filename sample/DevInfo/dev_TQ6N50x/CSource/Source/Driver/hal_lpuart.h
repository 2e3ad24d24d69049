/* Low-power UART driver of the TQ6N50x: configuration, data control and interrupts of its
 * single LPUART. */
#ifndef HAL_LPUART_H
#define HAL_LPUART_H

#include "hal_def.h"

/* Configures the single LPUART without a register pointer or id in its calls. The configuration
   structure holds clock, baud rate, frame format and oversampling, while features and interrupt
   sources are switched one at a time by enumerator. */
typedef enum { LPUART_DATA_BIT_5, LPUART_DATA_BIT_6, LPUART_DATA_BIT_7, LPUART_DATA_BIT_8 } LPUART_DATA_BIT_Type;
/* SP0 is 3 and SP1 is 4, the opposite order to the UART driver of TQ6H60x. */
typedef enum {
    LPUART_PARITY_BIT_NONE, LPUART_PARITY_BIT_ODD, LPUART_PARITY_BIT_EVEN, LPUART_PARITY_BIT_SP0, LPUART_PARITY_BIT_SP1
} LPUART_PARITY_BIT_Type;
typedef enum { LPUART_STOP_BIT_1, LPUART_STOP_BIT_2 } LPUART_STOP_BIT_Type;
/* The value is an index, not the ratio: LPUART_OVRS_16 is 0 and LPUART_OVRS_1 is 2. */
typedef enum { LPUART_OVRS_16, LPUART_OVRS_8, LPUART_OVRS_1 } LPUART_OVRS_Type;

typedef struct {
    uint32_t BaseClock;
    uint32_t Baudrate;
    LPUART_DATA_BIT_Type DataBit;
    LPUART_PARITY_BIT_Type ParityBit;
    LPUART_STOP_BIT_Type StopBit;
    LPUART_OVRS_Type OverSampling;
} LPUART_CFG_Type;

typedef enum {
    LPUART_CONTROL_LPUEN, LPUART_CONTROL_WAKEN, LPUART_CONTROL_RXE, LPUART_CONTROL_TXE, LPUART_CONTROL_HDCOM,
    LPUART_CONTROL_RTOEN, LPUART_CONTROL_RCDEN, LPUART_CONTROL_DEPEN, LPUART_CONTROL_DEPOL
} LPUART_CONTROL_Type;
typedef enum {
    LPUART_INTCFG_RXCIEN, LPUART_INTCFG_TXCIEN, LPUART_INTCFG_SBDIEN, LPUART_INTCFG_RTOIEN, LPUART_INTCFG_RCDIEN
} LPUART_INTCFG_Type;

/* The receive and transmit flags are 0x1 and 0x4; bit 1 lies between them, so the masks are not
   adjacent. */
#define LPUART_IFSR_RXCIFLAG_Msk (1u << 0)
#define LPUART_IFSR_TXCIFLAG_Msk (1u << 2)

void HAL_LPUART_ConfigStructInit(LPUART_CFG_Type* config);
void HAL_LPUART_Init(LPUART_CFG_Type* config);
void HAL_LPUART_DataControlConfig(LPUART_CONTROL_Type control, FunctionalState state);
void HAL_LPUART_ConfigInterrupt(LPUART_INTCFG_Type interrupt, FunctionalState state);
void HAL_LPUART_Enable(FunctionalState state);
uint32_t HAL_LPUART_GetStatus(void);

#endif
