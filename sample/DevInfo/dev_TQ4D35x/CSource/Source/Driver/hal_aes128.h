/* AES-128 driver of the TQ4D: the word orders, the configuration, the key and DMA calls and
 * the events that the generated Init_AES128 and its callback use. */
#ifndef HAL_AES128_H
#define HAL_AES128_H

#include "hal_def.h"
#include "hal_dma.h"

enum aes128_order {
    AES128_ORDER_LSB_WORD = 0,
    AES128_ORDER_MSB_WORD,
    AES128_ORDER_MSB_BYTE_IN_WORD,
    AES128_ORDER_MSB_BYTE
};

#define AES128_EVENT_ENCRYPT_DONE (1u << 0)
#define AES128_EVENT_DECRYPT_DONE (1u << 1)

struct aes128_cfg {
    enum aes128_order out_order;
    enum aes128_order in_order;
    uint32_t irq_prio;
};

enum driver_error HAL_AES128_Init(struct aes128_cfg* cfg, driver_event_callback_t callback, void* context);
enum driver_error HAL_AES128_SetKey(uint32_t* key);
enum driver_error HAL_AES128_SetTransmitDMA(enum dma_id id, uint32_t enable);
enum driver_error HAL_AES128_SetReceiveDMA(enum dma_id id, uint32_t enable);

#endif
