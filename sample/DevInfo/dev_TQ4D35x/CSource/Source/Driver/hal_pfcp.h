/* PFC PWM driver of the TQ4D351: one two-output (A, B) PWM with its mode, update timing, period
 * and duties, output levels, dead time, ADC triggers, two protection inputs and interrupts, and
 * the event bits of its callback. The library spells its trigger ids "PFCP_TRGGER_ID". */
#ifndef HAL_PFCP_H
#define HAL_PFCP_H

#include "hal_def.h"

/* There is a single instance, yet each HAL_PFCP call takes this id as its first argument. */
enum pfcp_id {
    PFCP_ID_0 = 0
};

enum pfcp_output_type {
    PFCP_OUTPUT_TYPE_A = 0,
    PFCP_OUTPUT_TYPE_B
};

/* Phases and outputs are separate enums with the same numbers, so C accepts one for the other
   without an error. Dead time and start take a phase; duty, output levels and output control take
   an output. */
enum pfcp_phase_type {
    PFCP_PHASE_TYPE_A = 0,
    PFCP_PHASE_TYPE_B
};

/* A duty is set for one output and one type per call, so filling H and L for both A and B takes
   four HAL_PFCP_SetDuty calls. */
enum pfcp_duty_type {
    PFCP_DUTY_TYPE_H = 0,
    PFCP_DUTY_TYPE_L
};

enum pfcp_mode {
    PFCP_SINGLE_MODE = 0,
    PFCP_INTERLEAVED_MODE,
    PFCP_COMPLEMENTARY_MODE
};

enum pfcp_count_mode {
    UP_DOWN_COUNT_MODE = 0,
    UP_COUNT_MODE
};

enum pfcp_asym_mode {
    PFCP_SYMMETRIC_MODE = 0,
    PFCP_ASYMMETRIC_MODE
};

/* When the output levels, the duties and the period are updated. */
enum pfcp_update {
    /* Each pair restarts at 0, so every choice is 0 or 1 and many names share a value. A name
       added inside a pair would push the second one to 2; a new pair needs its own "= 0". */
    PFCP_OUTPUT_LEVEL_SPECIFIED_TIME = 0,
    PFCP_OUTPUT_LEVEL_AT_ONCE,
    PFCP_OUTPUT_LEVEL_TOP_B_NOT_UPDATE = 0,
    PFCP_OUTPUT_LEVEL_TOP_B_UPDATE,
    PFCP_OUTPUT_LEVEL_BTM_B_NOT_UPDATE = 0,
    PFCP_OUTPUT_LEVEL_BTM_B_UPDATE,
    PFCP_OUTPUT_LEVEL_TOP_A_NOT_UPDATE = 0,
    PFCP_OUTPUT_LEVEL_TOP_A_UPDATE,
    PFCP_OUTPUT_LEVEL_BTM_A_NOT_UPDATE = 0,
    PFCP_OUTPUT_LEVEL_BTM_A_UPDATE,
    PFCP_DUTY_SPECIFIED_TIME = 0,
    PFCP_DUTY_AT_ONCE,
    PFCP_DUTY_TOP_B_NOT_UPDATE = 0,
    PFCP_DUTY_TOP_B_UPDATE,
    PFCP_DUTY_BTM_B_NOT_UPDATE = 0,
    PFCP_DUTY_BTM_B_UPDATE,
    PFCP_DUTY_TOP_A_NOT_UPDATE = 0,
    PFCP_DUTY_TOP_A_UPDATE,
    PFCP_DUTY_BTM_A_NOT_UPDATE = 0,
    PFCP_DUTY_BTM_A_UPDATE,
    PFCP_PRD_TOP_NOT_UPDATE = 0,
    PFCP_PRD_TOP_UPDATE,
    PFCP_PRD_BTM_NOT_UPDATE = 0,
    PFCP_PRD_BTM_UPDATE
};

/* The pairs run from ATR1 up to ATR6, while struct pfcp_irq_cfg runs from atr6ie down to atr1ie.
   Match them by name, not by position. */
enum pfcp_irq_choice {
    PFCP_PRDIE_B_DISABLE = 0,
    PFCP_PRDIE_B_ENABLE,
    PFCP_BOTIE_B_DISABLE = 0,
    PFCP_BOTIE_B_ENABLE,
    PFCP_PRDIE_A_DISABLE = 0,
    PFCP_PRDIE_A_ENABLE,
    PFCP_BOTIE_A_DISABLE = 0,
    PFCP_BOTIE_A_ENABLE,
    PFCP_ATR1IE_DISABLE = 0,
    PFCP_ATR1IE_ENABLE,
    PFCP_ATR2IE_DISABLE = 0,
    PFCP_ATR2IE_ENABLE,
    PFCP_ATR3IE_DISABLE = 0,
    PFCP_ATR3IE_ENABLE,
    PFCP_ATR4IE_DISABLE = 0,
    PFCP_ATR4IE_ENABLE,
    PFCP_ATR5IE_DISABLE = 0,
    PFCP_ATR5IE_ENABLE,
    PFCP_ATR6IE_DISABLE = 0,
    PFCP_ATR6IE_ENABLE
};

enum pfcp_dead_time_choice {
    PFCP_DT_DISABLE = 0,
    PFCP_DT_ENABLE,
    PFCP_PSHRT_DISABLE = 0,
    PFCP_PSHRT_ENABLE,
    PFCP_BDTOL_LOW_LEVEL = 0,
    PFCP_BDTOL_HIGH_LEVEL,
    PFCP_ADTOL_LOW_LEVEL = 0,
    PFCP_ADTOL_HIGH_LEVEL
};

/* The value is an index, not the divisor: the divisor is 2 << value, so 2 selects DIV_8. */
enum pfcp_dead_time_clk {
    PFCP_DEAD_TIME_CLK_PWM_DIV_2 = 0,
    PFCP_DEAD_TIME_CLK_PWM_DIV_4,
    PFCP_DEAD_TIME_CLK_PWM_DIV_8,
    PFCP_DEAD_TIME_CLK_PWM_DIV_16
};

/* The value is one less than the number in the name: trigger 1 is passed as 0 and trigger 6 as 5. */
enum pfcp_trigger_id {
    PFCP_TRGGER_ID_1 = 0,
    PFCP_TRGGER_ID_2,
    PFCP_TRGGER_ID_3,
    PFCP_TRGGER_ID_4,
    PFCP_TRGGER_ID_5,
    PFCP_TRGGER_ID_6
};

enum pfcp_adc_trigger_update {
    PFCP_ADC_TRIGGER_UPDATE_PERIOD = 0,
    PFCP_ADC_TRIGGER_UPDATE_2CLOCK
};

enum pfcp_adc_trigger_mode {
    PFCP_ADC_TRIGGER_MODE_DISABLE = 0,
    PFCP_ADC_TRIGGER_MODE_UP_COUNT,
    PFCP_ADC_TRIGGER_MODE_DOWN_COUNT,
    PFCP_ADC_TRIGGER_MODE_UPDOWN_COUNT
};

/* Polarity and enables share this enum as 0 and 1 pairs, and just PRT0 and PRT1 have named
   enables. */
enum pfcp_prt_choice {
    PFCP_PRT_POLARITY_LOW = 0,
    PFCP_PRT_POLARITY_HIGH,
    PFCP_PRT0_DISABLE = 0,
    PFCP_PRT0_ENABLE,
    PFCP_PRT1_DISABLE = 0,
    PFCP_PRT1_ENABLE
};

/* Event bits of the callback. */
#define PFCP_IRQ_EVENT_TYPE_PFCP (1u << 0)
/* The events are single bits, so a callback tests them with a mask: a value of 5 would carry the
   PFCP and PRT1 events together. */
#define PFCP_IRQ_EVENT_TYPE_PRT0 (1u << 1)
#define PFCP_IRQ_EVENT_TYPE_PRT1 (1u << 2)

struct pfcp_cfg {
    enum pfcp_mode mode;
    enum pfcp_count_mode count_mode;
    enum pfcp_asym_mode asym_mode;
    /* This group, the duty group and the period pair hold values of enum pfcp_update. As plain
       uint32_t members they accept a constant meant for another group. The period has no at-once
       choice. */
    uint32_t out_lv_upd_ao_ab;
    uint32_t out_lv_upd_top_b;
    uint32_t out_lv_upd_btm_b;
    uint32_t out_lv_upd_top_a;
    uint32_t out_lv_upd_btm_a;
    uint32_t d_upd_ao_ab;
    uint32_t d_upd_top_b;
    uint32_t d_upd_btm_b;
    uint32_t d_upd_top_a;
    uint32_t d_upd_btm_a;
    uint32_t p_upd_top;
    uint32_t p_upd_btm;
    /* Store the divisor less one: 0 keeps HCLK undivided, 3 gives a quarter of it, and 4 would
       give a fifth. */
    uint32_t clk_div; /* HCLK / (clk_div + 1) */
};

struct pfcp_irq_cfg {
    uint32_t prdie_b;
    uint32_t botie_b;
    uint32_t prdie_a;
    uint32_t botie_a;
    uint32_t atr6ie;
    uint32_t atr5ie;
    uint32_t atr4ie;
    uint32_t atr3ie;
    uint32_t atr2ie;
    uint32_t atr1ie;
    /* Takes a level of enum driver_priority, where 0 is served first and 15 is the lowest. */
    uint32_t irq_prio;
};

/* The B side members come before the A side ones, the reverse of the phase enum, so a positional
   initialiser must list B first. */
struct pfcp_dt_cfg {
    uint32_t enable;
    uint32_t short_circuit_protect_en;
    enum pfcp_dead_time_clk clk;
    uint32_t output_level_bside;
    uint32_t output_level_aside;
    uint32_t bside_dead_time;
    uint32_t aside_dead_time;
};

struct pfcp_adc_tr_cfg {
    enum pfcp_adc_trigger_update reg_mode;
    enum pfcp_adc_trigger_mode mode;
    uint32_t tr_count;
};

/* The PRTIN0 or PRTIN1 input with its seven further sources. */
struct pfcp_input_prt0_cfg {
    uint32_t polarity;
    /* The enables run from 7 down to 0; in a positional initialiser the value right after the
       polarity belongs to input 7. */
    uint32_t enable_prt7;
    uint32_t enable_prt6;
    uint32_t enable_prt5;
    uint32_t enable_prt4;
    uint32_t enable_prt3;
    uint32_t enable_prt2;
    uint32_t enable_prt1;
    uint32_t enable_prt0;
    uint32_t clk_div;
    uint32_t debounce;
};

/* Same members as struct pfcp_input_prt0_cfg but a distinct type, so a pointer to one does not fit
   the call for the other. Keep both in step when a member changes. */
struct pfcp_input_prt1_cfg {
    uint32_t polarity;
    uint32_t enable_prt7;
    uint32_t enable_prt6;
    uint32_t enable_prt5;
    uint32_t enable_prt4;
    uint32_t enable_prt3;
    uint32_t enable_prt2;
    uint32_t enable_prt1;
    uint32_t enable_prt0;
    uint32_t clk_div;
    uint32_t debounce;
};

enum driver_error HAL_PFCP_Init(enum pfcp_id id, struct pfcp_cfg* cfg,
                                driver_event_callback_t callback, void* context);
/* Enable 1 lets the PWM drive the output. */
enum driver_error HAL_PFCP_ControlPWMOutput(enum pfcp_id id, enum pfcp_output_type output, uint32_t enable);
enum driver_error HAL_PFCP_SetPeriod(enum pfcp_id id, uint32_t period);
enum driver_error HAL_PFCP_SetDuty(enum pfcp_id id, enum pfcp_output_type output, enum pfcp_duty_type type,
                                   uint32_t duty);
/* Level 0 low, 1 high. */
enum driver_error HAL_PFCP_SetDisabledOutputLevel(enum pfcp_id id, enum pfcp_output_type output, uint32_t level);
enum driver_error HAL_PFCP_SetStartOutputLevel(enum pfcp_id id, enum pfcp_output_type output, uint32_t level);
enum driver_error HAL_PFCP_SetForceOutputLevel(enum pfcp_id id, enum pfcp_output_type output, uint32_t level);
/* Each call configures one phase, and the structure passed for it carries settings for both the A
   and the B side. */
enum driver_error HAL_PFCP_SetDeadTimeConfig(enum pfcp_id id, enum pfcp_phase_type phase, struct pfcp_dt_cfg* cfg);
enum driver_error HAL_PFCP_SetADCTriggerConfig(enum pfcp_id id, enum pfcp_trigger_id trigger,
                                               struct pfcp_adc_tr_cfg* cfg);
/* The protection inputs take their own callback, but unlike HAL_PFCP_Init this call has no context
   argument. */
enum driver_error HAL_PFCP_SetProtection0InputConfig(enum pfcp_id id, driver_event_callback_t callback,
                                                     struct pfcp_input_prt0_cfg* cfg);
enum driver_error HAL_PFCP_SetProtection1InputConfig(enum pfcp_id id, driver_event_callback_t callback,
                                                     struct pfcp_input_prt1_cfg* cfg);
enum driver_error HAL_PFCP_SetIRQConfig(enum pfcp_id id, struct pfcp_irq_cfg* cfg);
/* The phase enum has no value for both, so naming A and B takes two calls. */
enum driver_error HAL_PFCP_Start(enum pfcp_id id, enum pfcp_phase_type phase);

#endif
