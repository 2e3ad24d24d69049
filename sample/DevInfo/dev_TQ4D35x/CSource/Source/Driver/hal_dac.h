/* DAC driver of the TQ4D351: two outputs, each optionally driven onto its DACOn pin. */
#ifndef HAL_DAC_H
#define HAL_DAC_H

#include "hal_def.h"

enum dac_id {
    DAC_ID_0 = 0,
    DAC_ID_1
};

enum dac_out {
    DAC_OUT_DISABLE = 0,
    DAC_OUT_ENABLE
};

struct dac_cfg {
    enum dac_out out;
};

enum driver_error HAL_DAC_Init(enum dac_id id, struct dac_cfg* cfg);
enum driver_error HAL_DAC_Start(enum dac_id id);

#endif
