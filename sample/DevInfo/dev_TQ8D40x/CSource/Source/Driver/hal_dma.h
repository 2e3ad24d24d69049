/* DMA driver of the TQ8D406: the instances and the set-up that the generated Init_ functions call.
 * The configuration's members come with the DMA's generated code. */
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

struct dma_cfg;

enum driver_error HAL_DMA_Init(void);
enum driver_error HAL_DMA_Setup(enum dma_id id, struct dma_cfg* cfg);

#endif
