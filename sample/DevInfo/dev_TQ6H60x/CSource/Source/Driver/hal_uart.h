/* UART driver of TQ6H60x for UART0 and UART1. */
#ifndef HAL_UART_H
#define HAL_UART_H

#include "hal_def.h"

/* Offers block transfers on two UARTs: initialisation takes the frame format and a callback, and
   each transfer names its buffer, length and blocking type. */
enum uart_id { UART_ID_0, UART_ID_1 };
enum uart_data_bit { UART_DATA_BIT_5, UART_DATA_BIT_6, UART_DATA_BIT_7, UART_DATA_BIT_8 };
/* Odd is 1 and even is 2, the reverse of usart_parity_bit in the USART driver, so values must not
   be cast between them. */
enum uart_parity_bit {
    UART_PARITY_BIT_NONE,
    UART_PARITY_BIT_ODD,
    UART_PARITY_BIT_EVEN,
    UART_PARITY_SP_1,
    UART_PARITY_SP_0
};
enum uart_stop_bit { UART_STOP_BIT_1, UART_STOP_BIT_2 };
enum uart_io_type { UART_IO_TYPE_BLOCK, UART_IO_TYPE_NON_BLOCK };

#define UART_EVENT_RECEIVE_DONE (1u << 0)
#define UART_EVENT_TRANSMIT_DONE (1u << 1)

struct uart_cfg {
    uint32_t baudrate;
    enum uart_data_bit data_bit;
    enum uart_parity_bit parity_bit;
    enum uart_stop_bit stop_bit;
    uint32_t irq_prio;
};

int32_t HAL_UART_Init(enum uart_id id, struct uart_cfg* cfg, driver_event_callback_t callback, void* context);
int32_t HAL_UART_Receive(enum uart_id id, uint8_t* data, uint32_t length, enum uart_io_type type);
int32_t HAL_UART_Transmit(enum uart_id id, uint8_t* data, uint32_t length, enum uart_io_type type);

#endif
