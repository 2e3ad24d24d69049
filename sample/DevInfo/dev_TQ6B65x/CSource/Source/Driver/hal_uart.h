/* UART driver of the TQ6B65x: the configuration with its ring buffer, the data control, the
 * interrupts and the interrupt handler of the driver. */
#ifndef HAL_UART_H
#define HAL_UART_H

#include "hal_def.h"

typedef enum { UART_DATABIT_5 = 0, UART_DATABIT_6, UART_DATABIT_7, UART_DATABIT_8 } UART_DATABIT_Type;
typedef enum { UART_PARITY_NONE = 0, UART_PARITY_ODD, UART_PARITY_EVEN, UART_PARITY_SP_1, UART_PARITY_SP_0 } UART_PARITY_Type;
typedef enum { UART_STOPBIT_1 = 0, UART_STOPBIT_2 } UART_STOPBIT_Type;
typedef enum { UART_DATA_CONTROL_LOOPBACK = 0, UART_DATA_CONTROL_RXINV, UART_DATA_CONTROL_TXINV } UART_DATA_CONTROL_Type;
typedef enum { UART_INTCFG_DR = 0, UART_INTCFG_THRE, UART_INTCFG_RLS, UART_INTCFG_TXE } UART_INTCFG_Type;

typedef struct {
    uint32_t Baud_rate;
    UART_DATABIT_Type Databits;
    UART_PARITY_Type Parity;
    UART_STOPBIT_Type Stopbits;
    uint8_t* RxTxBuffer;
    uint32_t TxBufferSize;
    uint32_t RxBufferSize;
} UART_CFG_Type;

HAL_Status_Type HAL_UART_Init(UART_Type* uart, UART_CFG_Type* config);
HAL_Status_Type HAL_UART_DataControlConfig(UART_Type* uart, UART_DATA_CONTROL_Type control, FunctionalState state);
HAL_Status_Type HAL_UART_ConfigInterrupt(UART_Type* uart, UART_INTCFG_Type source, FunctionalState state);
/* Serves the interrupt of `uart` with its ring buffer. */
void UART_Handler(UART_Type* uart);

#endif
