/* DMA driver of the TQ4D: the channels that the generated DMA set-up calls of the other
 * drivers name. */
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
    DMA_ID_7,
    DMA_ID_8,
    DMA_ID_9,
    DMA_ID_10,
    DMA_ID_11,
    DMA_ID_12,
    DMA_ID_13,
    DMA_ID_14,
    DMA_ID_15
};

#endif
