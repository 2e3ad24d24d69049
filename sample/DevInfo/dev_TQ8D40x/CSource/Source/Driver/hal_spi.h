/* SPI driver of the TQ8D406: the instances, the transfer settings, the delay lengths and the
 * events that the generated Init_SPI functions and handlers use. */
#ifndef HAL_SPI_H
#define HAL_SPI_H

#include "hal_def.h"
#include "hal_dma.h"

enum spi_id {
    SPI_ID_0 = 0,
    SPI_ID_1
};

enum spi_mode {
    SPI_MODE_SLAVE = 0,
    SPI_MODE_MASTER
};

enum spi_freq {
    SPI_FREQ_125KHZ = 0,
    SPI_FREQ_250KHZ,
    SPI_FREQ_500KHZ,
    SPI_FREQ_1MHZ,
    SPI_FREQ_2MHZ,
    SPI_FREQ_4MHZ
};

enum spi_bit_order {
    SPI_BIT_ORDER_LSB_FIRST = 0,
    SPI_BIT_ORDER_MSB_FIRST
};

enum spi_sync_mode {
    SPI_SYNC_MODE_CPOL_0_CPHA_0 = 0,
    SPI_SYNC_MODE_CPOL_0_CPHA_1,
    SPI_SYNC_MODE_CPOL_1_CPHA_0,
    SPI_SYNC_MODE_CPOL_1_CPHA_1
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

enum spi_io_type {
    SPI_IO_TYPE_BLOCK = 0,
    SPI_IO_TYPE_NON_BLOCK
};

/* Event bits handed to the handler. */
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
    enum driver_priority irq_prio;
};

enum driver_error HAL_SPI_Init(enum spi_id id, struct spi_cfg* cfg,
                               driver_event_callback_t callback, void* context);
/* Start, burst and stop lengths in SPI clocks. */
enum driver_error HAL_SPI_SetDelay(enum spi_id id, uint32_t start, uint32_t burst, uint32_t stop);
enum driver_error HAL_SPI_SetTransmitDMA(enum spi_id id, enum dma_id channel, uint32_t enable);
enum driver_error HAL_SPI_SetReceiveDMA(enum spi_id id, enum dma_id channel, uint32_t enable);

#endif
