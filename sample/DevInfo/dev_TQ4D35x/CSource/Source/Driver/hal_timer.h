/* Timer driver of the TQ4D: ten 16-bit timers in periodic, PWM, one-shot or capture mode, their
 * clock (a PCLK division or the EXT0 clock of MCCR3), interrupts, synchronised starts and the
 * event bits of their callbacks. */
#ifndef HAL_TIMER_H
#define HAL_TIMER_H

#include "hal_def.h"

enum timer_id {
    TIMER_ID_0 = 0,
    TIMER_ID_1,
    TIMER_ID_2,
    TIMER_ID_3,
    TIMER_ID_4,
    TIMER_ID_5,
    TIMER_ID_6,
    TIMER_ID_7,
    TIMER_ID_8,
    TIMER_ID_9
};

enum timer_mode {
    TIMER_MODE_PERIODIC = 0,
    TIMER_MODE_PWM,
    TIMER_MODE_ONESHOT,
    TIMER_MODE_CAPTURE
};

/* Counter clock: PCLK divided, the EXT0 clock (MCCR3) or the TnIO pin. */
enum timer_clk {
    TIMER_CLK_DIV_2_PCLK = 0,
    TIMER_CLK_DIV_4_PCLK,
    TIMER_CLK_DIV_16_PCLK,
    TIMER_CLK_DIV_64_PCLK,
    TIMER_CLK_MCCLK,
    TIMER_CLK_TNIO
};

/* Source of the EXT0 clock. */
enum timer_mcclk {
    TIMER_MCCLK_LSI = 0,
    TIMER_MCCLK_LSE,
    TIMER_MCCLK_MCLK,
    TIMER_MCCLK_HSI,
    TIMER_MCCLK_HSE,
    TIMER_MCCLK_PLL
};

enum timer_adc_trig {
    TIMER_ADC_TRIG_DISABLE = 0,
    TIMER_ADC_TRIG_ENABLE
};

enum timer_pwm_start {
    TIMER_PWM_START_LOW = 0,
    TIMER_PWM_START_HIGH
};

/* Edge of the capture input that clears the counter. */
enum timer_capture_clear {
    TIMER_CAPTURE_CLEAR_RISING = 0,
    TIMER_CAPTURE_CLEAR_FALLING,
    TIMER_CAPTURE_CLEAR_BOTH,
    TIMER_CAPTURE_CLEAR_NONE
};

enum timer_irq {
    TIMER_IRQ_COUNT_MATCH = 0,
    TIMER_IRQ_OVERFLOW,
    TIMER_IRQ_PWM_DUTY,
    TIMER_IRQ_PWM_PERIOD,
    TIMER_IRQ_CAPTURE_GRA,
    TIMER_IRQ_CAPTURE_GRB
};

enum timer_sync_start {
    TIMER_SYNC_START_DISABLE = 0,
    TIMER_SYNC_START_ENABLE
};

enum timer_sync_clear {
    TIMER_SYNC_CLEAR_DISABLE = 0,
    TIMER_SYNC_CLEAR_ENABLE
};

enum timer_capture_reg {
    TIMER_CAPTURE_REG_GRA = 0,
    TIMER_CAPTURE_REG_GRB
};

/* Event bits of the callback; also the event mask of HAL_TIMER_StartPWM. The library spells the
 * PWM period event "EVNET". */
#define TIMER_EVENT_COUNT_MATCH (1u << 0)
#define TIMER_EVENT_OVERFLOW (1u << 1)
#define TIMER_EVENT_PWM_DUTY (1u << 2)
#define TIMER_EVNET_PWM_PERIOD (1u << 3)
#define TIMER_EVENT_CAPTURE_GRA (1u << 4)
#define TIMER_EVENT_CAPTURE_GRB (1u << 5)

struct timer_cfg {
    enum timer_mode mode;
    enum timer_clk clk_sel;
    uint32_t prescaler; /* counter clock divided by prescaler + 1 */
    enum timer_adc_trig adc_trig;
    uint32_t irq_prio;
};

enum driver_error HAL_TIMER_Init(enum timer_id id, struct timer_cfg* cfg,
                                 driver_event_callback_t callback, void* context);
enum driver_error HAL_TIMER_SetClock(enum timer_id id, enum timer_clk clk, uint32_t prescaler,
                                     enum timer_mcclk ext_clk, uint32_t ext_prescaler);
enum driver_error HAL_TIMER_SetIRQ(enum timer_id id, enum timer_irq irq, uint32_t enable);
/* Starts `id` with the start and clear of timer `master`, `delay` counts later. */
enum driver_error HAL_TIMER_EnableSynch(enum timer_id master, enum timer_id id, enum timer_sync_start start,
                                        enum timer_sync_clear clear, uint32_t delay);
enum driver_error HAL_TIMER_Start(enum timer_id id, uint32_t period);
enum driver_error HAL_TIMER_StartPWM(enum timer_id id, enum timer_pwm_start level, uint32_t duty,
                                     uint32_t period, uint32_t events);
enum driver_error HAL_TIMER_StartCapture(enum timer_id id, enum timer_capture_clear clear);
enum driver_error HAL_TIMER_GetCaptureCount(enum timer_id id, uint32_t* count, enum timer_capture_reg reg);

#endif
