/* CRC driver of the TQ4D: the polynomials, the configuration and the event that the
 * generated Init_CRC and its callback use. */
#ifndef HAL_CRC_H
#define HAL_CRC_H

#include "hal_def.h"

enum crc_poly {
    CRC_POLY_CRC32 = 0,
    CRC_POLY_CRC16,
    CRC_POLY_CRC8,
    CRC_POLY_CRC7
};

#define CRC_EVENT_DONE (1u << 0)

struct crc_cfg {
    uint32_t out_inv;
    uint32_t out_rev;
    uint32_t in_rev;
    enum crc_poly poly;
    uint32_t irq_prio;
};

enum driver_error HAL_CRC_Init(struct crc_cfg* cfg, driver_event_callback_t callback, void* context);

#endif
