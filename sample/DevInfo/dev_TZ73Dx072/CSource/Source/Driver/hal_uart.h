/* UART driver of the TZ73Dx072: the line settings, data control and interrupt enables, and the
 * interrupt identification and line status codes of the handler. */
#ifndef HAL_UART_H
#define HAL_UART_H

#include "hal_def.h"

/* Each value is the word length less five, so UART_DATABIT_8 is 3 and a plain bit count can't
   stand in for it. */
typedef enum { UART_DATABIT_5 = 0, UART_DATABIT_6, UART_DATABIT_7, UART_DATABIT_8 } UART_DATABIT_Type;
typedef enum {
    UART_PARITY_NONE = 0,
    UART_PARITY_ODD,
    UART_PARITY_EVEN,
    UART_PARITY_SP_1,
    UART_PARITY_SP_0
} UART_PARITY_Type;
typedef enum { UART_STOPBIT_1 = 0, UART_STOPBIT_2 } UART_STOPBIT_Type;

typedef struct {
    uint32_t Baud_rate;
    UART_DATABIT_Type Databits;
    UART_PARITY_Type Parity;
    UART_STOPBIT_Type Stopbits;
} UART_CFG_Type;

typedef enum {
    UART_DATA_CONTROL_LOOPBACK = 0,
    UART_DATA_CONTROL_RXINV,
    UART_DATA_CONTROL_TXINV
} UART_DATA_CONTROL_Type;

/* Sources are numbered 0 to 5 and are not masks, so enable them one call at a time: THRE | RLS is
   1 | 2 = 3, which is TXE. */
typedef enum {
    UART_INTCFG_RBR = 0,
    UART_INTCFG_THRE,
    UART_INTCFG_RLS,
    UART_INTCFG_TXE,
    UART_INTCFG_DRX,
    UART_INTCFG_DTX
} UART_INTCFG_Type;

/* Keeps bits 3 to 1: 0x05 & 0x0E gives 0x04, RDA. Compare the result for equality, since RLS
   (0x06) contains the bits of both RDA and THRE. */
#define UART_IIR_INTID_MASK 0x0Eu
#define UART_IIR_INTID_RLS  0x06u
#define UART_IIR_INTID_RDA  0x04u
#define UART_IIR_INTID_THRE 0x02u

/* One bit each, so several can be set in one status value. */
#define UART_LSR_OE 0x02u
#define UART_LSR_PE 0x04u
#define UART_LSR_FE 0x08u
#define UART_LSR_BI 0x10u

HAL_Status_Type HAL_UART_Init(UART_Type* uart, UART_CFG_Type* config);
HAL_Status_Type HAL_UART_DataControlConfig(UART_Type* uart, UART_DATA_CONTROL_Type control, FunctionalState state);
HAL_Status_Type HAL_UART_ConfigInterrupt(UART_Type* uart, UART_INTCFG_Type source, FunctionalState state);

#endif
