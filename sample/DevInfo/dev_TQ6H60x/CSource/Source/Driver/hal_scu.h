/* System control unit driver of TQ6H60x: oscillators, PLL, main clock, clock output and the
 * clock monitors. */
#ifndef HAL_SCU_H
#define HAL_SCU_H

#include "hal_def.h"

/* Controls the clock tree: sources are switched on or off singly, the PLL takes its own
   configuration, and the main clock is moved by a source and a frequency given together. Clock
   monitors report through a callback. */
enum scu_clock { SCU_CLOCK_LSI, SCU_CLOCK_LSE, SCU_CLOCK_HSI, SCU_CLOCK_HSE, SCU_CLOCK_PLL };
enum scu_pll_clock_src { SCU_PLL_CLOCK_SRC_HSI, SCU_PLL_CLOCK_SRC_HSE };
enum scu_pll_mode { SCU_PLL_MODE_VCO_EQUAL, SCU_PLL_MODE_VCO_DOUBLER };
enum scu_mon_clock { SCU_MON_CLOCK_MCLK, SCU_MON_CLOCK_LSE, SCU_MON_CLOCK_HSE };

/* Each bit position equals the matching scu_mon_clock value: SCU_MON_CLOCK_HSE is 2, and 1u << 2
   is the HSE event. */
#define SCU_CLOCK_FAIL_EVENT_MCLK (1u << 0)
#define SCU_CLOCK_FAIL_EVENT_LSE (1u << 1)
#define SCU_CLOCK_FAIL_EVENT_HSE (1u << 2)

struct scu_pll_clock_cfg {
    enum scu_pll_clock_src pclk_src;
    enum scu_pll_mode p_mode;
    uint32_t pre_div;
    uint32_t post_div1;
    uint32_t post_div2;
    uint32_t out_div;
};

/* The frequency accompanies the source, so a change of mclk_sel needs mclk_hz to be changed with
   it. */
struct scu_clock_cfg {
    enum scu_clock mclk_sel;
    uint32_t mclk_hz;
};

int32_t HAL_SCU_EnableClock(enum scu_clock clock);
int32_t HAL_SCU_DisableClock(enum scu_clock clock);
/* The output runs at MCLK / (2 x (divider + 1)). */
int32_t HAL_SCU_EnableClockOut(uint32_t divider);
int32_t HAL_SCU_DisableClockOut(void);
int32_t HAL_SCU_EnableClockMonitor(enum scu_mon_clock clock, driver_event_callback_t callback, void* context,
                                   uint32_t option);
int32_t HAL_SCU_DisableClockMonitor(enum scu_mon_clock clock);
int32_t HAL_SCU_SetPLLConfig(struct scu_pll_clock_cfg* cfg);
int32_t HAL_SCU_UpdateMainClock(struct scu_clock_cfg* cfg);

#endif
