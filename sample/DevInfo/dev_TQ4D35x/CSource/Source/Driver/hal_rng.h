/* RNG driver of the TQ4D: the clock choices and the configuration that the generated
 * Init_RNG fills. */
#ifndef HAL_RNG_H
#define HAL_RNG_H

#include "hal_def.h"

enum rng_clk {
    RNG_CLK_OSC = 0,
    RNG_CLK_LSIHSI
};

struct rng_cfg {
    uint32_t gcp;
    enum rng_clk casr;
    enum rng_clk lfsr;
    uint32_t seed;
    uint32_t irq_prio;
};

enum driver_error HAL_RNG_Init(struct rng_cfg* cfg, driver_event_callback_t callback, void* context);

#endif
