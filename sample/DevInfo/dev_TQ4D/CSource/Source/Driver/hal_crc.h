/* CRC driver of the TQ4D: the initialisation that the generated Init_
 * function calls. The configuration's members come with the CRC's generated code. */
#ifndef HAL_CRC_H
#define HAL_CRC_H

#include "hal_def.h"

struct crc_cfg;

enum driver_error HAL_CRC_Init(struct crc_cfg* cfg, driver_event_callback_t callback, void* context);

#endif
