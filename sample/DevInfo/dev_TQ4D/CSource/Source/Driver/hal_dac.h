/* DAC driver of the TQ4D: the instances and the initialisation that the generated
 * Init_ functions call. The configuration's members come with the DAC's generated code. */
#ifndef HAL_DAC_H
#define HAL_DAC_H

#include "hal_def.h"

enum dac_id {
    DAC_ID_0 = 0,
    DAC_ID_1
};

struct dac_cfg;

enum driver_error HAL_DAC_Init(enum dac_id id, struct dac_cfg* cfg);

#endif
