/* DMA driver of the TQ8D406: the channels, the peripheral requests, bus sizes and directions,
 * and the set-up that the generated Init_DMAC functions call. */
#ifndef HAL_DMA_H
#define HAL_DMA_H

#include "hal_def.h"

enum dma_id {
    DMA_ID_0 = 0,
    DMA_ID_1,
    DMA_ID_2,
    DMA_ID_3,
    DMA_ID_4,
    DMA_ID_5,
    DMA_ID_6,
    DMA_ID_7
};

enum dma_peri {
    DMA_PERI_NONE = 0,
    DMA_PERI_UART0_RX,
    DMA_PERI_UART0_TX,
    DMA_PERI_UART1_RX,
    DMA_PERI_UART1_TX,
    DMA_PERI_UART2_RX,
    DMA_PERI_UART2_TX,
    DMA_PERI_UART3_RX,
    DMA_PERI_UART3_TX,
    DMA_PERI_SPI0_RX,
    DMA_PERI_SPI0_TX,
    DMA_PERI_SPI1_RX,
    DMA_PERI_SPI1_TX,
    DMA_PERI_ADC0_RX,
    DMA_PERI_ADC1_RX,
    DMA_PERI_CRC_TX
};

enum dma_bus_size {
    DMA_BUS_SIZE_BYTE = 0,
    DMA_BUS_SIZE_HALFWORD,
    DMA_BUS_SIZE_WORD
};

enum dma_dir {
    DMA_DIR_MEM_TO_PERI = 0,
    DMA_DIR_PERI_TO_MEM
};

struct dma_cfg {
    enum dma_peri peri;
    enum dma_bus_size size;
    enum dma_dir dir;
};

enum driver_error HAL_DMA_Init(void);
enum driver_error HAL_DMA_Setup(enum dma_id id, struct dma_cfg* cfg);
enum driver_error HAL_DMA_Start(enum dma_id id, uint32_t src, uint32_t dst, uint32_t length);

#endif
