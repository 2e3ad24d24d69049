/* USART driver of TQ6H60x for USART10 and USART11 (UART, synchronous serial or SPI). */
#ifndef HAL_USART_H
#define HAL_USART_H

#include "hal_def.h"

/* Handles two USARTs in asynchronous, synchronous or SPI mode through a single configuration
   structure. Transfers take a buffer, a length and a blocking type, and the callback receives the
   events. */
enum usart_id { USART_ID_10, USART_ID_11 };
enum usart_mode { USART_MODE_ASYNC, USART_MODE_SYNC, USART_MODE_SPI };
enum usart_data_bit { USART_DATA_BIT_5, USART_DATA_BIT_6, USART_DATA_BIT_7, USART_DATA_BIT_8, USART_DATA_BIT_9 };
enum usart_parity_bit { USART_PARITY_BIT_NONE, USART_PARITY_BIT_EVEN, USART_PARITY_BIT_ODD };
enum usart_stop_bit { USART_STOP_BIT_1, USART_STOP_BIT_2 };
/* The value is CPOL x 2 + CPHA, so CPOL 1 with CPHA 0 is 2. */
enum usart_sync_mode {
    USART_SYNC_MODE_CPOL_0_CPHA_0,
    USART_SYNC_MODE_CPOL_0_CPHA_1,
    USART_SYNC_MODE_CPOL_1_CPHA_0,
    USART_SYNC_MODE_CPOL_1_CPHA_1
};
enum usart_master_sel { USART_SEL_SLAVE, USART_SEL_MASTER };
/* The order differs from the event masks: USART_IRQ_RXCIE is 2, but USART_EVENT_RECEIVE_DONE is
   bit 0. An enumerator cannot be shifted into an event mask. */
enum usart_irq { USART_IRQ_DRIE, USART_IRQ_TXCIE, USART_IRQ_RXCIE, USART_IRQ_WAKEIE };
enum usart_io_type { USART_IO_TYPE_BLOCK, USART_IO_TYPE_NON_BLOCK };

#define USART_EVENT_RECEIVE_DONE (1u << 0)
#define USART_EVENT_TRANSMIT_DONE (1u << 1)

struct usart_cfg {
    enum usart_mode mode;
    uint32_t baudrate;
    enum usart_data_bit data_bit;
    enum usart_parity_bit parity_bit;
    enum usart_stop_bit stop_bit;
    enum usart_sync_mode sync_mode;
    enum usart_master_sel master_sel;
    uint32_t irq_prio;
};

int32_t HAL_USART_Init(enum usart_id id, struct usart_cfg* cfg, driver_event_callback_t callback, void* context);
int32_t HAL_USART_SetIRQ(enum usart_id id, enum usart_irq irq, uint32_t enable);
int32_t HAL_USART_Receive(enum usart_id id, uint8_t* data, uint32_t length, enum usart_io_type type);
int32_t HAL_USART_Transmit(enum usart_id id, uint8_t* data, uint32_t length, enum usart_io_type type);

#endif
