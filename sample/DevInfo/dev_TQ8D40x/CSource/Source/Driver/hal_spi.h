/* SPI driver of the TQ8D406: the instances and the initialisation that the generated
 * Init_ functions call. The configuration's members come with the SPI's generated code. */
#ifndef HAL_SPI_H
#define HAL_SPI_H

#include "hal_def.h"

enum spi_id {
    SPI_ID_0 = 0,
    SPI_ID_1
};

struct spi_cfg;

enum driver_error HAL_SPI_Init(enum spi_id id, struct spi_cfg* cfg,
                               driver_event_callback_t callback, void* context);

#endif
