/* USART driver of the TQ6N65x: the asynchronous, synchronous and SPI configurations (as one
 * structure and as the per-mode defaults), data control, interrupts, status and the byte
 * transfer of the handler. */
#ifndef HAL_USART_H
#define HAL_USART_H

#include "hal_def.h"

/* Runs one peripheral as asynchronous, synchronous or SPI port. A mode-specific config call
   prepares a USART1n_CFG_Type without touching an instance, the caller adjusts fields, and
   HAL_USART_Init applies the result. Data control, interrupts and enabling follow through separate
   calls, and bytes then move through the receive and transmit functions while the status word is
   tested with the SR masks. */
typedef enum { USART1n_UART_MODE, USART1n_USRT_MODE, USART1n_SPI_MODE } USART1n_MODE_Type;
/* The value is the number of data bits minus 5, so eight bits is 3. */
typedef enum {
    USART1n_DATA_BIT_5, USART1n_DATA_BIT_6, USART1n_DATA_BIT_7, USART1n_DATA_BIT_8, USART1n_DATA_BIT_9
} USART1n_DATABIT_Type;
/* Second spellings of the same enumerators; either form gives the same value, here and for parity
   and stop bits. */
#define USART1n_DATABIT_5 USART1n_DATA_BIT_5
#define USART1n_DATABIT_6 USART1n_DATA_BIT_6
#define USART1n_DATABIT_7 USART1n_DATA_BIT_7
#define USART1n_DATABIT_8 USART1n_DATA_BIT_8
#define USART1n_DATABIT_9 USART1n_DATA_BIT_9
/* Even is 1 and odd is 2, the reverse of LPUARTn_PARITY_BIT_Type, so use the names and not the
   numbers. */
typedef enum { USART1n_PARITY_BIT_NONE, USART1n_PARITY_BIT_EVEN, USART1n_PARITY_BIT_ODD } USART1n_PARITY_Type;
#define USART1n_PARITY_NONE USART1n_PARITY_BIT_NONE
#define USART1n_PARITY_EVEN USART1n_PARITY_BIT_EVEN
#define USART1n_PARITY_ODD USART1n_PARITY_BIT_ODD
typedef enum { USART1n_STOP_BIT_1, USART1n_STOP_BIT_2 } USART1n_STOPBIT_Type;
#define USART1n_STOPBIT_1 USART1n_STOP_BIT_1
#define USART1n_STOPBIT_2 USART1n_STOP_BIT_2
typedef enum { USART1n_SPI_LSB, USART1n_SPI_MSB } USART1n_SPI_ORDER_Type;
typedef enum { USART1n_SPI_TX_RISING, USART1n_SPI_TX_FALLING } USART1n_SPI_ACK_Type;
typedef enum { USART1n_SPI_TX_LEADEDGE_SAMPLE, USART1n_SPI_TX_LEADEDGE_SETUP } USART1n_SPI_EDGE_Type;
/* Sequential selectors from 0 to 10, one per call. ORing MASTER (2) with DBLS (1) gives 3, which
   is LOOPS. */
typedef enum {
    USART1n_CONTROL_USTEN, USART1n_CONTROL_DBLS, USART1n_CONTROL_MASTER, USART1n_CONTROL_LOOPS,
    USART1n_CONTROL_DISSCK, USART1n_CONTROL_USTSSEN, USART1n_CONTROL_FXCH, USART1n_CONTROL_USTTX8,
    USART1n_CONTROL_USTRX8, USART1n_CONTROL_RCDEN, USART1n_CONTROL_RTOEN
} USART1n_CONTROL_Type;
/* These are not status masks: USART1n_INTCFG_RXC is 2, while the receive flag USART1n_SR_RXC is
   0x20. */
typedef enum {
    USART1n_INTCFG_DR, USART1n_INTCFG_TXC, USART1n_INTCFG_RXC, USART1n_INTCFG_WAKE, USART1n_INTCFG_RCD,
    USART1n_INTCFG_RTO
} USART1n_INTCFG_Type;

typedef struct {
    USART1n_MODE_Type Mode;
    /* Signed, unlike the uint32_t baud rate of the other UART-type drivers, so a negative value is
       not rejected by the type. */
    int Baudrate;
    USART1n_DATABIT_Type Databits;
    USART1n_PARITY_Type Parity;
    USART1n_STOPBIT_Type Stopbits;
    /* Order, ACK and Edge describe the SPI format; zeroed fields mean LSB first, transmit on
       rising and sample on the leading edge. */
    USART1n_SPI_ORDER_Type Order;
    USART1n_SPI_ACK_Type ACK;
    USART1n_SPI_EDGE_Type Edge;
} USART1n_CFG_Type;

#define USART1n_SR_BITMASK 0xFFu
#define USART1n_SR_RXC (1u << 5)
#define USART1n_SR_TXC (1u << 6)
/* Same bit as USART1n_SR_TXC (0x40), so change both together. */
#define USART1n_STATUS_TXC (1u << 6)

void HAL_USART_UART_Mode_Config(USART1n_CFG_Type* config);
void HAL_USART_USRT_Mode_Config(USART1n_CFG_Type* config);
void HAL_USART_SPI_Mode_Config(USART1n_CFG_Type* config);
void HAL_USART_Init(USART1n_Type* usart, USART1n_CFG_Type* config);
void HAL_USART_DataControlConfig(USART1n_Type* usart, USART1n_CONTROL_Type control, FunctionalState state);
void HAL_USART_ConfigInterrupt(USART1n_Type* usart, USART1n_INTCFG_Type source, FunctionalState state);
void HAL_USART_Enable(USART1n_Type* usart, FunctionalState state);
uint32_t HAL_USART_GetStatus(USART1n_Type* usart);
void HAL_USART_ClearStatus(USART1n_Type* usart, uint32_t status);
/* The uint8_t result holds eight bits, so the ninth bit of a USART1n_DATA_BIT_9 frame cannot be
   returned here, nor passed to HAL_USART_TransmitByte. */
uint8_t HAL_USART_ReceiveByte(USART1n_Type* usart);
void HAL_USART_TransmitByte(USART1n_Type* usart, uint8_t data);

#endif
