/* Driver of the PWM timer TIMER30 of TQ6H60x. */
#ifndef HAL_TIMER30_H
#define HAL_TIMER30_H

#include "hal_def.h"

/* Runs the PWM timer by id: the configuration fixes mode, output mode and clock, while separate
   calls set the high-impedance input, the delay time, the ADC trigger and the interrupts. Waveform
   values are handed over when PWM starts. Events reach the caller through the callback given at
   initialisation. */
enum timer30_id { TIMER30_ID_30 };
enum timer30_mode { TIMER30_MODE_INTERVAL, TIMER30_MODE_CAPTURE, TIMER30_MODE_BACKTOBACK };
enum timer30_output_mode { TIMER30_OUTPUT_MODE_6_CH, TIMER30_OUTPUT_MODE_FORCE_A };
enum timer30_clk { TIMER30_CLK_MCCLK, TIMER30_CLK_TNIO };
enum timer30_mcclk {
    TIMER30_MCCLK_LSI,
    TIMER30_MCCLK_LSE,
    TIMER30_MCCLK_MCK,
    TIMER30_MCCLK_HSI,
    TIMER30_MCCLK_HSE,
    TIMER30_MCCLK_PLL
};
enum timer30_hi_z_edge { TIMER30_HI_Z_FALLING_EDGE, TIMER30_HI_Z_RISING_EDGE };
enum timer30_delay_pos { TIMER30_DELAY_A_FRONT, TIMER30_DELAY_B_FRONT };
/* These values match the bit positions of the TIMER30_EVENT masks, from 0 for bottom match to 4
   for C match. */
enum timer30_adc_trig {
    TIMER30_ADC_TRIG_BOTTOM_MATCH,
    TIMER30_ADC_TRIG_PERIOD_MATCH,
    TIMER30_ADC_TRIG_A_MATCH,
    TIMER30_ADC_TRIG_B_MATCH,
    TIMER30_ADC_TRIG_C_MATCH
};
enum timer30_pwm_start { TIMER30_PWM_START_LOW, TIMER30_PWM_START_HIGH };
enum timer30_pwm_event { TIMER30_PWM_EVENT_NONE };
/* Two sources without an event mask come first, so a match source is its event bit plus 2:
   TIMER30_IRQ_A_MATCH is 4, while TIMER30_EVENT_A_MATCH is bit 2. Shifting 1 by an enumerator
   therefore does not give its event mask. */
enum timer30_irq {
    TIMER30_IRQ_HI_Z,
    TIMER30_IRQ_CAPTURE_CAPDR,
    TIMER30_IRQ_BOTTOM_MATCH,
    TIMER30_IRQ_PERIOD_MATCH,
    TIMER30_IRQ_A_MATCH,
    TIMER30_IRQ_B_MATCH,
    TIMER30_IRQ_C_MATCH
};

#define TIMER30_EVENT_BOTTOM_MATCH (1u << 0)
#define TIMER30_EVENT_PERIOD_MATCH (1u << 1)
#define TIMER30_EVENT_A_MATCH (1u << 2)
#define TIMER30_EVENT_B_MATCH (1u << 3)
#define TIMER30_EVENT_C_MATCH (1u << 4)

struct timer30_cfg {
    enum timer30_mode mode;
    enum timer30_output_mode output_mode;
    enum timer30_clk clk_sel;
    uint32_t prescaler;
    uint32_t irq_prio;
};

/* Clock choice and prescaler also appear in timer30_cfg, but mcclk and mcclk_div can be given only
   here. */
int32_t HAL_TIMER30_SetClock(enum timer30_id id, enum timer30_clk clk_sel, uint32_t prescaler,
                             enum timer30_mcclk mcclk, uint32_t mcclk_div);
int32_t HAL_TIMER30_Init(enum timer30_id id, struct timer30_cfg* cfg, driver_event_callback_t callback, void* context);
int32_t HAL_TIMER30_SetHIZ(enum timer30_id id, enum timer30_hi_z_edge edge, uint32_t enable);
int32_t HAL_TIMER30_SetDelayTime(enum timer30_id id, enum timer30_delay_pos position, uint32_t delay, uint32_t enable);
int32_t HAL_TIMER30_SetAdcTrigger(enum timer30_id id, enum timer30_adc_trig trigger, uint32_t data, uint32_t enable);
int32_t HAL_TIMER30_StartPWM(enum timer30_id id, enum timer30_pwm_start polarity, uint32_t a, uint32_t b, uint32_t c,
                             uint32_t period, enum timer30_pwm_event event);
int32_t HAL_TIMER30_SetIRQ(enum timer30_id id, enum timer30_irq irq, uint32_t enable);

#endif
