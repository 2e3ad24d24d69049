/* TQ8B80x UART driver: the line set-up with its optional interrupt buffer, the inter-frame
 * delay and the interrupt sources. */
#ifndef HAL_UART_H
#define HAL_UART_H

#include "TQ8B80x.h"
#include "hal_def.h"

/* Priorities of the UART lines; an application may define its own before this header. */
#ifndef PRIO_UART0_PREEMPTION
#define PRIO_UART0_PREEMPTION 3u
#define PRIO_UART0_SUBPRIORITY 1u
#define PRIO_UART1_PREEMPTION 3u
#define PRIO_UART1_SUBPRIORITY 1u
#define PRIO_UART2_PREEMPTION 3u
#define PRIO_UART2_SUBPRIORITY 1u
#define PRIO_UART3_PREEMPTION 3u
#define PRIO_UART3_SUBPRIORITY 1u
#endif

typedef enum { UART_DATABIT_5 = 0, UART_DATABIT_6, UART_DATABIT_7, UART_DATABIT_8 } UART_DATABIT_Type;
typedef enum {
    UART_PARITY_NONE = 0,
    UART_PARITY_ODD,
    UART_PARITY_EVEN,
    UART_PARITY_SP_1,
    UART_PARITY_SP_0
} UART_PARITY_Type;
typedef enum { UART_STOPBIT_1 = 0, UART_STOPBIT_2 } UART_STOPBIT_Type;
typedef enum { UART_INTCFG_RBR = 0, UART_INTCFG_THRE, UART_INTCFG_RLS, UART_INTCFG_TXE } UART_INT_Type;

/* With a buffer, the driver shares it between transmission and reception. */
typedef struct {
    uint32_t Baud_rate;
    UART_DATABIT_Type Databits;
    UART_PARITY_Type Parity;
    UART_STOPBIT_Type Stopbits;
    uint8_t* RxTxBuffer;
    uint32_t RxBufferSize;
    uint32_t TxBufferSize;
} UART_CFG_Type;

void UART_Init(UART_Type* uart, UART_CFG_Type* config);
void UART_IFDelayConfig(UART_Type* uart, uint32_t waitValue);
void UART_IntConfig(UART_Type* uart, UART_INT_Type source, FunctionalState state);

#endif
