/* System control unit driver of the TQ4D: register access, oscillators, PLL, main clock,
 * clock output and the clock monitors. */
#ifndef HAL_SCU_H
#define HAL_SCU_H

#include "hal_def.h"

/* Oscillators, and the main clock sources. */
enum scu_clock {
    SCU_CLOCK_LSI = 0,
    SCU_CLOCK_LSE,
    SCU_CLOCK_HSI,
    SCU_CLOCK_HSE,
    SCU_CLOCK_PLL
};

enum scu_main_clock_div {
    SCU_MAIN_CLOCK_DIV_NONE = 0,
    SCU_MAIN_CLOCK_DIV_2,
    SCU_MAIN_CLOCK_DIV_4,
    SCU_MAIN_CLOCK_DIV_8,
    SCU_MAIN_CLOCK_DIV_16,
    SCU_MAIN_CLOCK_DIV_32,
    SCU_MAIN_CLOCK_DIV_64,
    SCU_MAIN_CLOCK_DIV_128,
    SCU_MAIN_CLOCK_DIV_256,
    SCU_MAIN_CLOCK_DIV_512
};

enum scu_ahb_clock_div {
    SCU_AHB_CLOCK_DIV_NONE = 0,
    SCU_AHB_CLOCK_DIV_2,
    SCU_AHB_CLOCK_DIV_4,
    SCU_AHB_CLOCK_DIV_8,
    SCU_AHB_CLOCK_DIV_16
};

enum scu_pll_clock_src {
    SCU_PLL_CLOCK_SRC_HSI = 0,
    SCU_PLL_CLOCK_SRC_HSE
};

enum scu_pll_mode {
    SCU_PLL_MODE_VCO_EQUAL = 0,
    SCU_PLL_MODE_VCO_DOUBLER
};

enum scu_clock_out_sel {
    SCU_CLOCK_OUT_SEL_LSI = 0,
    SCU_CLOCK_OUT_SEL_LSE,
    SCU_CLOCK_OUT_SEL_MCLK,
    SCU_CLOCK_OUT_SEL_HSI,
    SCU_CLOCK_OUT_SEL_HSE,
    SCU_CLOCK_OUT_SEL_PLL
};

/* Source of a peripheral clock selector (MCCR1 to MCCR6). */
enum scu_mccr_csel {
    SCU_MCCR_CSEL_LSI = 0,
    SCU_MCCR_CSEL_LSE,
    SCU_MCCR_CSEL_MCLK,
    SCU_MCCR_CSEL_HSI,
    SCU_MCCR_CSEL_HSE,
    SCU_MCCR_CSEL_PLL
};

enum scu_mon_clock {
    SCU_MON_CLOCK_MCLK = 0,
    SCU_MON_CLOCK_LSE,
    SCU_MON_CLOCK_HSE
};

/* PLL output = input * (N1 + 1) / (R + 1) / (N2 + 1) / (P + 1), doubled in doubler mode. */
struct scu_pll_clock_cfg {
    enum scu_pll_clock_src pclk_src;
    enum scu_pll_mode p_mode;
    uint8_t pre_div;     /* R */
    uint8_t post_div1;   /* N1 */
    uint8_t post_div2;   /* N2 */
    uint8_t out_div;     /* P */
};

struct scu_main_clock_cfg {
    enum scu_clock mclk_sel;
    enum scu_main_clock_div mclk_div;   /* MCLK to HCLK */
    enum scu_ahb_clock_div hclk_div;    /* HCLK to PCLK */
    uint32_t mclk_hz;
};

/* The SCU registers are write-protected outside these calls. */
void SCU_Access_Enable(void);
void SCU_Access_Disable(void);

enum driver_error HAL_SCU_EnableClock(enum scu_clock clock);
enum driver_error HAL_SCU_DisableClock(enum scu_clock clock);
enum driver_error HAL_SCU_EnableClockOut(enum scu_clock_out_sel sel, uint32_t div);
enum driver_error HAL_SCU_DisableClockOut(void);
/* The callback runs when the monitored clock fails; `option` is reserved and passed as 0. */
enum driver_error HAL_SCU_EnableClockMonitor(enum scu_mon_clock clock, driver_event_callback_t callback,
                                             void* context, uint32_t option);
enum driver_error HAL_SCU_DisableClockMonitor(enum scu_mon_clock clock);
enum driver_error HAL_SCU_SetPLLConfig(struct scu_pll_clock_cfg* cfg);
enum driver_error HAL_SCU_UpdateMainClock(struct scu_main_clock_cfg* cfg);

#endif
