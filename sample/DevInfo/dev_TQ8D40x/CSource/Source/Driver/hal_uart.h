/* UART driver of the TQ8D406: the instances and the initialisation that the generated
 * Init_ functions call. The configuration's members come with the UART's generated code. */
#ifndef HAL_UART_H
#define HAL_UART_H

#include "hal_def.h"

enum uart_id {
    UART_ID_0 = 0,
    UART_ID_1,
    UART_ID_2,
    UART_ID_3
};

struct uart_cfg;

enum driver_error HAL_UART_Init(enum uart_id id, struct uart_cfg* cfg,
                                driver_event_callback_t callback, void* context);

#endif
