/* USART driver of the TQ6B65x: the configuration of the asynchronous, synchronous and SPI modes
 * with its ring buffer, the data control, the interrupts and the interrupt handler of the driver. */
#ifndef HAL_USART_H
#define HAL_USART_H

#include "hal_def.h"

typedef enum { USART_UART_MODE = 0, USART_USRT_MODE, USART_SPI_MODE } USART_MODE_Type;
typedef enum { USART_DATABIT_5 = 0, USART_DATABIT_6, USART_DATABIT_7, USART_DATABIT_8, USART_DATABIT_9 } USART_DATABIT_Type;
typedef enum { USART_PARITY_NONE = 0, USART_PARITY_EVEN, USART_PARITY_ODD } USART_PARITY_Type;
typedef enum { USART_STOPBIT_1 = 0, USART_STOPBIT_2 } USART_STOPBIT_Type;
typedef enum { USART_SPI_LSB = 0, USART_SPI_MSB } USART_SPI_ORDER_Type;
typedef enum { USART_SPI_TX_RISING = 0, USART_SPI_TX_FALLING } USART_SPI_ACK_Type;
typedef enum { USART_SPI_TX_LEADEDGE_SAMPLE = 0, USART_SPI_TX_LEADEDGE_SETUP } USART_SPI_EDGE_Type;
typedef enum {
    USART_CONTROL_MASTER = 0,
    USART_CONTROL_DISSCK,
    USART_CONTROL_USTSSEN,
    USART_CONTROL_FXCH,
    USART_CONTROL_LOOPS,
    USART_CONTROL_DBLS,
    USART_CONTROL_USTTX8,
    USART_CONTROL_USTRX8
} USART_CONTROL_Type;
typedef enum { USART_INTCFG_RXC = 0, USART_INTCFG_TXC, USART_INTCFG_DR } USART_INTCFG_Type;

typedef struct {
    USART_MODE_Type Mode;
    uint32_t Baud_rate;
    USART_DATABIT_Type Databits;
    USART_PARITY_Type Parity;
    USART_STOPBIT_Type Stopbits;
    USART_SPI_ORDER_Type Order;
    USART_SPI_ACK_Type ACK;
    USART_SPI_EDGE_Type Edge;
    uint8_t* RxTxBuffer;
    uint32_t TxBufferSize;
    uint32_t RxBufferSize;
} USART_CFG_Type;

/* The transfer mode the application's USART code runs in: 1 with interrupts. */
extern uint32_t usart_mode;

HAL_Status_Type HAL_USART_Init(USART_Type* usart, USART_CFG_Type* config);
HAL_Status_Type HAL_USART_DataControlConfig(USART_Type* usart, USART_CONTROL_Type control, FunctionalState state);
HAL_Status_Type HAL_USART_ConfigInterrupt(USART_Type* usart, USART_INTCFG_Type source, FunctionalState state);
HAL_Status_Type HAL_USART_Enable(USART_Type* usart, FunctionalState state);
/* Serves the interrupt of `usart` with its ring buffer. */
void USART_Handler(USART_Type* usart);

#endif
