/* USART driver of TQ6B75x: asynchronous, synchronous and SPI modes, controls and interrupts. */
#ifndef HAL_USART_H
#define HAL_USART_H

#include "hal_def.h"
#include "TQ6B75x.h"

/* Declares the interface of a USART block that the caller names by register pointer. A filled
   USART_CFG_Type goes to HAL_USART_Init, which reports a HAL status; control bits, interrupt
   sources and the enable are then switched by separate calls. Data moves one byte at a time, and
   status travels as a plain word whose bits the UST_SR masks name. */
typedef enum { USART_UART_MODE = 0, USART_SYNC_MODE, USART_SPI_MODE } USART_MODE_Type;
/* The enumerators count from 0, so the value is not the bit count: USART_DATABIT_8 is 3. */
typedef enum {
    USART_DATABIT_5 = 0, USART_DATABIT_6, USART_DATABIT_7, USART_DATABIT_8, USART_DATABIT_9
} USART_DATABIT_Type;
typedef enum { USART_PARITY_NONE = 0, USART_PARITY_EVEN, USART_PARITY_ODD } USART_PARITY_Type;
typedef enum { USART_STOPBIT_1 = 0, USART_STOPBIT_2 } USART_STOPBIT_Type;
typedef enum { USART_SPI_TX_RISING = 0, USART_SPI_TX_FALLING } USART_SPI_ACK_Type;
typedef enum { USART_SPI_TX_LEADEDGE_SAMPLE = 0, USART_SPI_TX_LEADEDGE_SETUP } USART_SPI_EDGE_Type;

typedef struct {
    USART_MODE_Type Mode;
    uint32_t Baud_rate;
    USART_DATABIT_Type Databits;
    USART_PARITY_Type Parity;
    USART_STOPBIT_Type Stopbits;
    USART_SPI_ACK_Type ACK;
    USART_SPI_EDGE_Type Edge;
} USART_CFG_Type;

typedef enum {
    USART_CONTROL_LOOPS = 0, USART_CONTROL_DBLS, USART_CONTROL_USTTX8, USART_CONTROL_USTRX8,
    USART_CONTROL_MASTER, USART_CONTROL_DISSCK, USART_CONTROL_USTSSEN, USART_CONTROL_FXCH
} USART_CONTROL_Type;
typedef enum { USART_INTCFG_DR = 0, USART_INTCFG_TXC, USART_INTCFG_RXC, USART_INTCFG_WAKE } USART_INTCFG_Type;

/* Bits 5 and 6 give 0x20 and 0x40, both inside the 0xFF of UST_SR_BITMASK. */
#define UST_SR_RXC (1UL << 5)
#define UST_SR_TXC (1UL << 6)
#define UST_SR_BITMASK 0xFFUL
#define USART_STATUS_TXC UST_SR_TXC

HAL_Status_Type HAL_USART_Init(USART_Type* usart, USART_CFG_Type* config);
void HAL_USART_DataControlConfig(USART_Type* usart, USART_CONTROL_Type control, FunctionalState state);
void HAL_USART_ConfigInterrupt(USART_Type* usart, USART_INTCFG_Type interrupt, FunctionalState state);
void HAL_USART_Enable(USART_Type* usart, FunctionalState state);
uint32_t HAL_USART_GetStatus(USART_Type* usart);
void HAL_USART_ClearStatus(USART_Type* usart, uint32_t status);
uint8_t HAL_USART_ReceiveByte(USART_Type* usart);
/* The argument holds eight bits, so a ninth bit under USART_DATABIT_9 cannot travel in it. */
void HAL_USART_TransmitByte(USART_Type* usart, uint8_t data);

#endif
