/* SPI driver of the TQ4D: the instances, the transfer settings and the events that the
 * generated Init_SPI functions and callbacks use. */
#ifndef HAL_SPI_H
#define HAL_SPI_H

#include "hal_def.h"

enum spi_id {
    SPI_ID_0 = 0,
    SPI_ID_1,
    SPI_ID_2
};

enum spi_mode {
    SPI_MODE_MASTER = 0,
    SPI_MODE_SLAVE
};

enum spi_freq {
    SPI_FREQ_4MHZ = 0,
    SPI_FREQ_2MHZ,
    SPI_FREQ_1MHZ,
    SPI_FREQ_500KHZ,
    SPI_FREQ_250KHZ,
    SPI_FREQ_125KHZ
};

enum spi_bit_order {
    SPI_BIT_ORDER_LSB_FIRST = 0,
    SPI_BIT_ORDER_MSB_FIRST
};

/* The library's own spelling. */
enum spi_sync_mode {
    SPI_SYHC_MODE_CPOL_0_CPHA_0 = 0,
    SPI_SYHC_MODE_CPOL_0_CPHA_1,
    SPI_SYHC_MODE_CPOL_1_CPHA_0,
    SPI_SYHC_MODE_CPOL_1_CPHA_1
};

enum spi_data_bit {
    SPI_DATA_BIT_8 = 0,
    SPI_DATA_BIT_9,
    SPI_DATA_BIT_16,
    SPI_DATA_BIT_17
};

enum spi_ss_type {
    SPI_SS_AUTO = 0,
    SPI_SS_MANUAL
};

/* Event bits handed to the callback. */
#define SPI_EVENT_TRANSFER_DONE (1u << 0)
#define SPI_EVENT_OVERRUN       (1u << 1)
#define SPI_EVENT_UNDERRUN      (1u << 2)

struct spi_cfg {
    enum spi_mode mode;
    enum spi_freq freq;
    enum spi_bit_order bit_order;
    enum spi_sync_mode sync_mode;
    enum spi_data_bit data_bit;
    enum spi_ss_type ss_type;
    uint32_t irq_prio;
};

enum driver_error HAL_SPI_Init(enum spi_id id, struct spi_cfg* cfg,
                               driver_event_callback_t callback, void* context);

#endif
