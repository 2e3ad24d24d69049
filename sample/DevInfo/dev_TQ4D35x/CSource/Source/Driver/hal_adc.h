/* ADC driver of the TQ4D351: three converters with sequences of up to eight conversions and a
 * sampling time each, an injected conversion, started by software, a timer, a motor PWM or the
 * PFC PWM, DMA, interrupt sources, and a callback that is also given the converter. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "hal_def.h"
#include "hal_dma.h"

enum adc_id {
    ADC_ID_0 = 0,
    ADC_ID_1,
    ADC_ID_2
};

enum adc_mode {
    ADC_MODE_SINGLE = 0,
    ADC_MODE_SEQUNCE,
    ADC_MODE_BURST,
    ADC_MODE_MULTI
};

/* Start of a conversion by another ADC. */
enum adc_extreq {
    ADC_EXTREQ_DISABLE = 0,
    ADC_EXTREQ_ENABLE
};

enum adc_trigger_sel {
    ADC_TRIGGER_DISABLE = 0,
    ADC_TRIGGER_TIMER,
    ADC_TRIGGER_MPWM0,
    ADC_TRIGGER_MPWM1,
    ADC_TRIGGER_PFCP
};

/* Trigger sources by their number in the trigger select register: a timer, or an event of the
 * PWM that ADC_TRIGGER_TIMER or the PWM selection names; 15 starts every ADC. */
enum adc_trigger_src {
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
    ADC_TRIGGER_ASTART = 15,
    ADC_TRIGGER_PWM_ID_ATR1 = 0,
    ADC_TRIGGER_PWM_ID_ATR2,
    ADC_TRIGGER_PWM_ID_ATR3,
    ADC_TRIGGER_PWM_ID_ATR4,
    ADC_TRIGGER_PWM_ID_ATR5,
    ADC_TRIGGER_PWM_ID_ATR6,
    ADC_TRIGGER_PWM_ID_BOTTOM_A,
    ADC_TRIGGER_PWM_ID_PERIOD_A,
    ADC_TRIGGER_PWM_ID_BOTTOM_B,
    ADC_TRIGGER_PWM_ID_PERIOD_B,
    ADC_TRIGGER_PWM_ASTART = 15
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

enum adc_sequence_id {
    ADC_SEQUENCE_ID_0 = 0,
    ADC_SEQUENCE_ID_1,
    ADC_SEQUENCE_ID_2,
    ADC_SEQUENCE_ID_3,
    ADC_SEQUENCE_ID_4,
    ADC_SEQUENCE_ID_5,
    ADC_SEQUENCE_ID_6,
    ADC_SEQUENCE_ID_7
};

enum adc_irq {
    ADC_IRQ_SINGLE = 0,
    ADC_IRQ_INJECT,
    ADC_IRQ_SEQUENCE,
    ADC_IRQ_TRIGGER,
    ADC_IRQ_DMA
};

/* seq_cnt is the number of conversions less one; restart_en 1 restarts the sequence. */
struct adc_cfg {
    enum adc_mode mode;
    uint32_t sampling_time0;
    uint32_t sampling_time1;
    uint32_t sampling_time2;
    uint32_t sampling_time3;
    uint32_t sampling_time4;
    uint32_t sampling_time5;
    uint32_t sampling_time6;
    uint32_t sampling_time7;
    uint32_t seq_cnt;
    uint32_t restart_en;
    uint32_t in_clk_div;
    uint32_t irq_prio;
    enum adc_extreq allstart_en;
};

/* The injected conversion: one channel, started by its own trigger. */
struct adc_inject_cfg {
    enum adc_trigger_sel trg_sel;
    enum adc_trigger_src trg_src;
    uint32_t sampling_time;
    uint32_t ch_sel;
    uint32_t ext_start;
};

/* Event bits of the callback. */
#define ADC_EVENT_SINGLE   (1UL << 0)
#define ADC_EVENT_SEQUENCE (1UL << 1)
#define ADC_EVENT_TRIGGER  (1UL << 2)
#define ADC_EVENT_INJECT   (1UL << 3)
#define ADC_EVENT_DMA      (1UL << 4)

/* Called with the converter, the event bits and the context given at initialisation. */
typedef void (*adc_event_callback_t)(enum adc_id id, uint32_t event, void* context);

enum driver_error HAL_ADC_Init(enum adc_id id, struct adc_cfg* cfg, adc_event_callback_t callback, void* context);
enum driver_error HAL_ADC_Inject_Init(enum adc_id id, struct adc_inject_cfg* cfg);
enum driver_error HAL_ADC_SetDMA(enum adc_id id, enum dma_id dma, uint32_t enable);
enum driver_error HAL_ADC_SelectTriggerTimer(enum adc_id id, enum adc_trigger_sequence_id sequence,
                                             enum adc_trigger_src trigger);
enum driver_error HAL_ADC_SelectTriggerPWM(enum adc_id id, enum adc_trigger_sequence_id sequence,
                                           enum adc_trigger_sel pwm, enum adc_trigger_src trigger);
enum driver_error HAL_ADC_SelectChannel(enum adc_id id, enum adc_sequence_id sequence, uint32_t channel);
enum driver_error HAL_ADC_SetIRQ(enum adc_id id, enum adc_irq irq, uint32_t enable);

#endif
