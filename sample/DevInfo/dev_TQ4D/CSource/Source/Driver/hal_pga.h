/* PGA driver of the TQ4D201: three programmable-gain amplifiers, their gain, unit gain and
 * current setting, initialised and started one by one. */
#ifndef HAL_PGA_H
#define HAL_PGA_H

#include "hal_def.h"

enum pga_id {
    PGA_ID_0 = 0,
    PGA_ID_1,
    PGA_ID_2
};

enum pga_ugain {
    PGA_UGAIN_DISABLE = 0,
    PGA_UGAIN_ENABLE
};

enum pga_gainsel {
    PGA_GAINSEL_1_200 = 0,
    PGA_GAINSEL_1_304,
    PGA_GAINSEL_1_404,
    PGA_GAINSEL_1_500,
    PGA_GAINSEL_1_600,
    PGA_GAINSEL_1_702,
    PGA_GAINSEL_1_805,
    PGA_GAINSEL_1_905,
    PGA_GAINSEL_2_000,
    PGA_GAINSEL_2_182,
    PGA_GAINSEL_2_330,
    PGA_GAINSEL_2_500,
    PGA_GAINSEL_2_667,
    PGA_GAINSEL_2_927,
    PGA_GAINSEL_3_000,
    PGA_GAINSEL_3_158,
    PGA_GAINSEL_3_478,
    PGA_GAINSEL_3_871,
    PGA_GAINSEL_4_000,
    PGA_GAINSEL_4_364,
    PGA_GAINSEL_5_000,
    PGA_GAINSEL_5_854,
    PGA_GAINSEL_6_000,
    PGA_GAINSEL_6_857,
    PGA_GAINSEL_8_000,
    PGA_GAINSEL_8_571,
    PGA_GAINSEL_10_00,
    PGA_GAINSEL_12_00,
    PGA_GAINSEL_15_00,
    PGA_GAINSEL_16_00
};

/* Bias current against the nominal one. */
enum pga_ampisel {
    PGA_CR_AMPISEL_0 = 0,
    PGA_CR_AMPISEL_17,
    PGA_CR_AMPISEL_21,
    PGA_CR_AMPISEL_12
};

struct pga_cfg {
    enum pga_ampisel ampi;
    enum pga_gainsel gain;
    enum pga_ugain ugain;
};

enum driver_error HAL_PGA_Init(enum pga_id id, struct pga_cfg* cfg);
enum driver_error HAL_PGA_Start(enum pga_id id);

#endif
