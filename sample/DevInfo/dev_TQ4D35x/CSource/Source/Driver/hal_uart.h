/* UART driver of the TQ4D: the instances, the line settings, the interrupt sources, the
 * transfer calls and the events that the generated Init_UART functions and callbacks use. */
#ifndef HAL_UART_H
#define HAL_UART_H

#include "hal_def.h"

enum uart_id {
    UART_ID_0 = 0,
    UART_ID_1,
    UART_ID_2,
    UART_ID_3,
    UART_ID_4,
    UART_ID_5
};

enum uart_data_bit {
    UART_DATA_BIT_5 = 0,
    UART_DATA_BIT_6,
    UART_DATA_BIT_7,
    UART_DATA_BIT_8
};

enum uart_parity_bit {
    UART_PARITY_BIT_NONE = 0,
    UART_PARITY_BIT_ODD,
    UART_PARITY_BIT_EVEN,
    UART_PARITY_SP_1,
    UART_PARITY_SP_0
};

enum uart_stop_bit {
    UART_STOP_BIT_1 = 0,
    UART_STOP_BIT_2
};

enum uart_irq {
    UART_IRQ_RX_AVAIL = 0,
    UART_IRQ_TX_EMPTY
};

enum uart_io_type {
    UART_IO_TYPE_BLOCK = 0,
    UART_IO_TYPE_NON_BLOCK
};

/* Event bits handed to the callback. */
#define UART_EVENT_RECEIVE_DONE  (1u << 0)
#define UART_EVENT_TRANSMIT_DONE (1u << 1)

struct uart_cfg {
    uint32_t baudrate;
    enum uart_data_bit data_bit;
    enum uart_parity_bit parity_bit;
    enum uart_stop_bit stop_bit;
};

enum driver_error HAL_UART_Init(enum uart_id id, struct uart_cfg* cfg,
                                driver_event_callback_t callback, void* context);
enum driver_error HAL_UART_SetIRQ(enum uart_id id, enum uart_irq irq, uint32_t enable);
enum driver_error HAL_UART_Receive(enum uart_id id, uint8_t* buffer, uint32_t length, enum uart_io_type io);
enum driver_error HAL_UART_Transmit(enum uart_id id, uint8_t* buffer, uint32_t length, enum uart_io_type io);

#endif
