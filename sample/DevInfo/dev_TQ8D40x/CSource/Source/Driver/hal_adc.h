/* ADC driver of the TQ8D406: two converters with sequences of up to eight conversions, started by
 * software, a timer or a motor PWM event, their clock (PCLK divided or an MCCR clock), the
 * calibration, DMA, the channel words and the events of their handlers. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "hal_def.h"
#include "hal_dma.h"

enum adc_id {
    ADC_ID_0 = 0,
    ADC_ID_1
};

enum adc_mode {
    ADC_MODE_SINGLE = 0,
    ADC_MODE_SEQUNCE,
    ADC_MODE_BURST
};

/* Conversion clock: PCLK divided by in_clk_div, or the MCCR clock of HAL_ADC_SetClock. */
enum adc_clk_type {
    ADC_INTERNAL_CLK = 0,
    ADC_EXTERNAL_CLK
};

enum adc_mccr_csel {
    ADC_MCCR_CSEL_LSI = 0,
    ADC_MCCR_CSEL_MCLK,
    ADC_MCCR_CSEL_HSI,
    ADC_MCCR_CSEL_HSE,
    ADC_MCCR_CSEL_PLL
};

/* The conversion of a sequence that a trigger starts. */
enum adc_trigger_sequence_id {
    ADC_TRIGGER_SEQUENCE_ID_0 = 0,
    ADC_TRIGGER_SEQUENCE_ID_1,
    ADC_TRIGGER_SEQUENCE_ID_2,
    ADC_TRIGGER_SEQUENCE_ID_3,
    ADC_TRIGGER_SEQUENCE_ID_4,
    ADC_TRIGGER_SEQUENCE_ID_5,
    ADC_TRIGGER_SEQUENCE_ID_6,
    ADC_TRIGGER_SEQUENCE_ID_7
};

/* Trigger sources by their number in the trigger select register: timers 0 to 7, the U, V and
 * W period and bottom events from 6 on, and the all-start from C. */
enum adc_trigger_timer_id {
    ADC_TRIGGER_TIMER_ID_0 = 0,
    ADC_TRIGGER_TIMER_ID_1,
    ADC_TRIGGER_TIMER_ID_2,
    ADC_TRIGGER_TIMER_ID_3,
    ADC_TRIGGER_TIMER_ID_4,
    ADC_TRIGGER_TIMER_ID_5,
    ADC_TRIGGER_TIMER_ID_6,
    ADC_TRIGGER_TIMER_ID_7,
    ADC_TRIGGER_TIMER_ID_8,
    ADC_TRIGGER_TIMER_ID_9,
    ADC_TRIGGER_TIMER_ID_A,
    ADC_TRIGGER_TIMER_ID_B,
    ADC_TRIGGER_TIMER_ID_C
};

enum adc_trigger_mpwm_type {
    ADC_TRIGGER_MPWM_TYPE_MPWM0 = 0,
    ADC_TRIGGER_MPWM_TYPE_MPWM1
};

enum adc_trigger_mpwm_id {
    ADC_TRIGGER_MPWM_ID_ATR1 = 0,
    ADC_TRIGGER_MPWM_ID_ATR2,
    ADC_TRIGGER_MPWM_ID_ATR3,
    ADC_TRIGGER_MPWM_ID_ATR4,
    ADC_TRIGGER_MPWM_ID_ATR5,
    ADC_TRIGGER_MPWM_ID_ATR6,
    ADC_TRIGGER_MPWM_ID_PERIOD_U,
    ADC_TRIGGER_MPWM_ID_BOTTON_U,
    ADC_TRIGGER_MPWM_ID_PERIOD_V,
    ADC_TRIGGER_MPWM_ID_BOTTON_V,
    ADC_TRIGGER_MPWM_ID_PERIOD_W,
    ADC_TRIGGER_MPWM_ID_BOTTON_W
};

/* seq_cnt is the number of conversions less one; restart_en 1 restarts the sequence. */
struct adc_cfg {
    enum adc_mode mode;
    uint32_t sampling_time;
    uint32_t seq_cnt;
    uint32_t restart_en;
    enum adc_clk_type use_clk;
    uint32_t in_clk_div;
    enum driver_priority irq_prio;
};

/* Event bits of the handler. */
#define ADC_EVENT_SINGLE   (1UL << 0)
#define ADC_EVENT_SEQUENCE (1UL << 1)
#define ADC_EVENT_TRIGGER  (1UL << 2)
#define ADC_EVENT_DMA      (1UL << 3)

enum driver_error HAL_ADC_SetClock(enum adc_id id, enum adc_mccr_csel source, uint32_t divider);
enum driver_error HAL_ADC_Calibration(void);
enum driver_error HAL_ADC_Init(enum adc_id id, struct adc_cfg* cfg,
                               driver_event_callback_t callback, void* context);
enum driver_error HAL_ADC_SetDMA(enum adc_id id, enum dma_id dma, uint32_t enable);
enum driver_error HAL_ADC_SelectTriggerTimer(enum adc_id id, enum adc_trigger_sequence_id sequence,
                                             enum adc_trigger_timer_id trigger);
enum driver_error HAL_ADC_SelectTriggerMPWM(enum adc_id id, enum adc_trigger_sequence_id sequence,
                                            enum adc_trigger_mpwm_type mpwm, enum adc_trigger_mpwm_id trigger);
/* The channels of conversions 3 to 0 (word 1) and 7 to 4 (word 2), one byte each. */
enum driver_error HAL_ADC_SelectChannel1(enum adc_id id, uint32_t channels);
enum driver_error HAL_ADC_SelectChannel2(enum adc_id id, uint32_t channels);

#endif
