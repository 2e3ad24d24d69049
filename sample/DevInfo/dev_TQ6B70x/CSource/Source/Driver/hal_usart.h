/* USART driver of the TQ6B70x (older names): the configuration of the asynchronous, synchronous
 * and SPI modes, the data control, the interrupts and the byte transfers of the handler. */
#ifndef HAL_USART_H
#define HAL_USART_H

#include "hal_def.h"

/* These three modes share one configuration structure and one USART_Init, so this value tells
   which of the other settings apply. */
typedef enum { USART_UART_MODE = 0, USART_SYNC_MODE, USART_SPI_MODE } USART_MODE_Type;
/* The value is the number of data bits less five, so eight bits is 3 and nine bits is 4. A literal
   8 matches none of the enumerators. */
typedef enum { USART_DATABIT_5 = 0, USART_DATABIT_6, USART_DATABIT_7, USART_DATABIT_8, USART_DATABIT_9 } USART_DATABIT_Type;
typedef enum { USART_PARITY_NONE = 0, USART_PARITY_EVEN, USART_PARITY_ODD } USART_PARITY_Type;
typedef enum { USART_STOPBIT_1 = 0, USART_STOPBIT_2 } USART_STOPBIT_Type;
typedef enum { USART_SPI_LSB = 0, USART_SPI_MSB } USART_SPI_ORDER_Type;
typedef enum { USART_SPI_TX_RISING = 0, USART_SPI_TX_FALLING } USART_SPI_ACK_Type;
typedef enum { USART_SPI_TX_LEADEDGE_SAMPLE = 0, USART_SPI_TX_LEADEDGE_SETUP } USART_SPI_EDGE_Type;
/* These are ordinals from 0 to 6, not bit masks, so a call to USART_DataControlConfig names one
   control. ORing two gives a different one: USART_CONTROL_DISSCK (1) with USART_CONTROL_USTSSEN
   (2) is 3, which is USART_CONTROL_FXCH. */
typedef enum {
    USART_CONTROL_MASTER = 0,
    USART_CONTROL_DISSCK,
    USART_CONTROL_USTSSEN,
    USART_CONTROL_FXCH,
    USART_CONTROL_LOOPS,
    USART_CONTROL_USTTX8,
    USART_CONTROL_USTRX8
} USART_CONTROL_Type;
/* Ordinals again, one to a USART_IntConfig call. They are not interchangeable with the status
   masks below: USART_INTCFG_RXC is 1, while USART_SR_RXC is 0x20. */
typedef enum { USART_INTCFG_WAKE = 0, USART_INTCFG_RXC, USART_INTCFG_TXC, USART_INTCFG_DR } USART_INTCFG_Type;

/* Status bits. */
#define USART_SR_BITMASK 0xFFu
#define USART_SR_RXC (1u << 5)
#define USART_SR_TXC (1u << 6)
/* A second name for 0x40, so a test or a clear may use either spelling. */
#define USART_STATUS_TXC USART_SR_TXC

/* A zero-filled structure selects asynchronous mode, five data bits, no parity and one stop bit,
   with a baud rate of 0, so callers have to set at least the rate and the data bits themselves. */
typedef struct {
    USART_MODE_Type Mode;
    uint32_t Baud_rate;
    USART_DATABIT_Type Databits;
    USART_PARITY_Type Parity;
    USART_STOPBIT_Type Stopbits;
    USART_SPI_ORDER_Type Order;
    USART_SPI_ACK_Type ACK;
    USART_SPI_EDGE_Type Edge;
} USART_CFG_Type;

void USART_Init(USART_Type* usart, USART_CFG_Type* config);
void USART_DataControlConfig(USART_Type* usart, USART_CONTROL_Type control, FunctionalState state);
void USART_IntConfig(USART_Type* usart, USART_INTCFG_Type source, FunctionalState state);
void USART_Enable(USART_Type* usart, FunctionalState state);
uint32_t USART_GetStatus(USART_Type* usart);
void USART_ClearStatus(USART_Type* usart, uint32_t flags);
uint8_t USART_ReceiveByte(USART_Type* usart);
void USART_SendByte(USART_Type* usart, uint8_t data);

#endif
