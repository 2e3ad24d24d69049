/* UART driver of the TQ6W90x: configuration, data control, interrupts and the byte transfer of
 * the handler. */
#ifndef HAL_UART_H
#define HAL_UART_H

#include "hal_def.h"

/* Declares the UART interface: a struct with baud rate and frame format goes to the init call,
   further calls switch data control and interrupt sources, and single bytes are received or sent.
   The constants let a handler decode the interrupt cause and line errors. */
typedef enum { UARTn_DATA_BIT_5, UARTn_DATA_BIT_6, UARTn_DATA_BIT_7, UARTn_DATA_BIT_8 } UARTn_DATABIT_Type;
typedef enum {
    UARTn_PARITY_BIT_NONE, UARTn_PARITY_BIT_ODD, UARTn_PARITY_BIT_EVEN, UARTn_PARITY_BIT_SP_1, UARTn_PARITY_BIT_SP_0
} UARTn_PARITY_Type;
typedef enum { UARTn_STOP_BIT_1, UARTn_STOP_BIT_2 } UARTn_STOPBIT_Type;
typedef enum { UARTn_DATA_CONTROL_LBON, UARTn_DATA_CONTROL_RXINV, UARTn_DATA_CONTROL_TXINV } UARTn_DATA_CONTROL_Type;
typedef enum { UARTn_INTCFG_RBR, UARTn_INTCFG_THRE, UARTn_INTCFG_RLS, UARTn_INTCFG_TXE } UARTn_INTCFG_Type;

typedef struct {
    uint32_t Baudrate;
    UARTn_DATABIT_Type Databits;
    UARTn_PARITY_Type Parity;
    UARTn_STOPBIT_Type Stopbits;
} UARTn_CFG_Type;

/* The mask drops bit 0 and the bits above 3 before comparison: 0xC4 becomes 0x04, RDA. Compare for
   equality, because RLS (0x06) contains the bits of both RDA and THRE. */
#define UARTn_IIR_INTID_MASK 0x0Eu
#define UARTn_IIR_INTID_RLS 0x06u
#define UARTn_IIR_INTID_RDA 0x04u
#define UARTn_IIR_INTID_THRE 0x02u
#define UARTn_LSR_OE (1u << 1)
#define UARTn_LSR_PE (1u << 2)
#define UARTn_LSR_FE (1u << 3)
#define UARTn_LSR_BI (1u << 4)

void HAL_UART_Init(UARTn_Type* uart, UARTn_CFG_Type* config);
void HAL_UART_DataControlConfig(UARTn_Type* uart, UARTn_DATA_CONTROL_Type mode, FunctionalState state);
void HAL_UART_ConfigInterrupt(UARTn_Type* uart, UARTn_INTCFG_Type source, FunctionalState state);
uint8_t HAL_UART_ReceiveByte(UARTn_Type* uart);
void HAL_UART_TransmitByte(UARTn_Type* uart, uint8_t data);

#endif
