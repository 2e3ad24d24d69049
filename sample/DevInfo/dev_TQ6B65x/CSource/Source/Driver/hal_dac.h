/* DAC driver of the TQ6B65x: standby, output and buffer enables and the reload signal of the
 * configuration, the data register, the DMA interrupts and the start. */
#ifndef HAL_DAC_H
#define HAL_DAC_H

#include "hal_def.h"

typedef enum {
    DAC_RELOAD_SIGNAL_ALWAYS = 0,
    DAC_RELOAD_SIGNAL_TIMER10,
    DAC_RELOAD_SIGNAL_TIMER11
} DAC_RELOAD_SIGNAL_Type;

typedef enum { DAC_DMA_UNDERRUN_INTR_DISABLE = 0, DAC_DMA_UNDERRUN_INTR_ENABLE } DAC_DMA_UNDERRUN_INTR_Type;
typedef enum { DAC_DMA_RX_INTR_DISABLE = 0, DAC_DMA_RX_INTR_ENABLE } DAC_DMA_RX_INTR_Type;

typedef struct {
    FunctionalState Stanby;
    FunctionalState DAC_Out0;
    FunctionalState OutBuffer;
    DAC_RELOAD_SIGNAL_Type ReloadSignal;
} DAC_CFG_Type;

HAL_Status_Type HAL_DAC_Init(DAC_Type* dac, DAC_CFG_Type* config);
HAL_Status_Type HAL_DAC_SetData(DAC_Type* dac, uint32_t data);
HAL_Status_Type HAL_DAC_DmaInterrupt(DAC_Type* dac, DAC_DMA_UNDERRUN_INTR_Type underrun, DAC_DMA_RX_INTR_Type done);
HAL_Status_Type HAL_DAC_Start(DAC_Type* dac);

#endif
