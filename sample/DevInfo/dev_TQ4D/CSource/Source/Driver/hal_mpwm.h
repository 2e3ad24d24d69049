/* MPWM driver of the TQ4D: two three-phase (U, V, W) motor PWMs with high and low outputs. The
 * TQ4D201 and TQ4D251 library configures mode, period and duties, output levels, dead time, ADC
 * triggers, per-phase protection and overvoltage inputs and interrupt enables; the TQ4D351
 * library adds output control and forced levels, high- and low-side dead times, and eight
 * protection and over-current sources with a callback. The library spells some names so:
 * "SetPotectionInputConfig", "HAL_PMWM_SetOverVolatgeOutputConfig", "MPWM_TRGGER_ID",
 * "ouput_level".
 *
 * This folder serves the three parts, whose libraries differ in two places, so that one header
 * can compile what each of them generates:
 * - the interrupt configuration is a union of the enable bits and their word in the TQ4D251
 *   library and a structure of enable choices in the TQ4D351 library: the tag mpwm_irq_cfg
 *   stands for the members of both, so "union  mpwm_irq_cfg" and "struct mpwm_irq_cfg" each
 *   declare a type of their own, and HAL_MPWM_SetIRQConfig takes either;
 * - HAL_MPWM_SetPotectionInputConfig takes a phase and one phase's input (TQ4D251) or the
 *   callback and the eight sources (TQ4D351): it is declared without a parameter list. */
#ifndef HAL_MPWM_H
#define HAL_MPWM_H

#include "hal_def.h"

enum mpwm_id {
    MPWM_ID_0 = 0,
    MPWM_ID_1
};

enum mpwm_phase_type {
    MPWM_PHASE_TYPE_U = 0,
    MPWM_PHASE_TYPE_V,
    MPWM_PHASE_TYPE_W,
    MPWM_PHASE_TYPE_ALL
};

enum mpwm_output_type {
    MPWM_OUTPUT_TYPE_H = 0,
    MPWM_OUTPUT_TYPE_L
};

/* TQ4D201 and TQ4D251: motor, normal and individual; TQ4D351: two motor modes and normal. */
enum mpwm_mode {
    MPWM_MODE_MOTOR = 0,
    MPWM_MODE_NORMAL,
    MPWM_MODE_INDIVIDUAL,
    MPWM_MODE_MOTOR0,
    MPWM_MODE_MOTOR1
};

enum mpwm_chan_mode {
    MPWM_CHAN_MODE_2CH_SYMMETRIC = 0,
    MPWM_CHAN_MODE_1CH_ASYMMETRIC,
    MPWM_CHAN_MODE_1CH_SYMMETRIC
};

enum mpwm_counter_mode {
    MPWM_COUNTER_MODE_UP = 0,
    MPWM_COUNTER_MODE_UPDOWN
};

enum mpwm_clk_sel {
    MPWM_CLK_SEL_LSI = 0,
    MPWM_CLK_SEL_LSE,
    MPWM_CLK_SEL_MCLK,
    MPWM_CLK_SEL_HSI,
    MPWM_CLK_SEL_HSE,
    MPWM_CLK_SEL_PLL
};

/* When the output levels and the duties and period are updated (TQ4D351). */
enum mpwm_update {
    MPWM_OUTPUT_LEVEL_SPECIFIED_TIME = 0,
    MPWM_OUTPUT_LEVEL_AT_ONCE,
    MPWM_OUTPUT_LEVEL_TOP_NOT_UPDATE = 0,
    MPWM_OUTPUT_LEVEL_TOP_UPDATE,
    MPWM_OUTPUT_LEVEL_BTM_NOT_UPDATE = 0,
    MPWM_OUTPUT_LEVEL_BTM_UPDATE,
    MPWM_PRD_DUTY_SPECIFIED_TIME = 0,
    MPWM_PRD_DUTY_AT_ONCE,
    MPWM_PRD_DUTY_TOP_NOT_UPDATE = 0,
    MPWM_PRD_DUTY_TOP_UPDATE,
    MPWM_PRD_DUTY_BTM_NOT_UPDATE = 0,
    MPWM_PRD_DUTY_BTM_UPDATE
};

enum mpwm_dead_time_mode {
    MPWM_DEAD_TIME_MODE_LH_TL = 0,
    MPWM_DEAD_TIME_MODE_TH_LL
};

enum mpwm_dead_time_clk {
    MPWM_DEAD_TIME_CLK_PWM_DIV_2 = 0,
    MPWM_DEAD_TIME_CLK_PWM_DIV_4,
    MPWM_DEAD_TIME_CLK_PWM_DIV_8,
    MPWM_DEAD_TIME_CLK_PWM_DIV_16
};

/* Dead-time choices of the TQ4D351. */
enum mpwm_dead_time_choice {
    MPWM_DT_DISABLE = 0,
    MPWM_DT_ENABLE,
    MPWM_PSHRT_DISABLE = 0,
    MPWM_PSHRT_ENABLE,
    MPWM_HDTOL_LOW_LEVEL = 0,
    MPWM_HDTOL_HIGH_LEVEL,
    MPWM_LDTOL_LOW_LEVEL = 0,
    MPWM_LDTOL_HIGH_LEVEL
};

enum mpwm_trigger_id {
    MPWM_TRGGER_ID_1 = 0,
    MPWM_TRGGER_ID_2,
    MPWM_TRGGER_ID_3,
    MPWM_TRGGER_ID_4,
    MPWM_TRGGER_ID_5,
    MPWM_TRGGER_ID_6
};

enum mpwm_adc_trigger_mode {
    MPWM_ADC_TRIGGER_MODE_DISABLE = 0,
    MPWM_ADC_TRIGGER_MODE_UP_COUNT,
    MPWM_ADC_TRIGGER_MODE_DOWN_COUNT,
    MPWM_ADC_TRIGGER_MODE_UPDOWN_COUNT
};

enum mpwm_adc_trigger_source {
    MPWM_ADC_TRIGGER_SOURCE_U_COUNTER = 0,
    MPWM_ADC_TRIGGER_SOURCE_V_COUNTER,
    MPWM_ADC_TRIGGER_SOURCE_W_COUNTER
};

/* TQ4D351; the TQ4D201 and TQ4D251 library takes 0 (period match) or 1 (at once). */
enum mpwm_adc_trigger_update {
    MPWM_ADC_TRIGGER_UPDATE_PERIOD = 0,
    MPWM_ADC_TRIGGER_UPDATE_2CLOCK
};

/* Protection and over-current sources of the TQ4D351. */
enum mpwm_prt_choice {
    MPWM_PRT_OC_POLARITY_LOW = 0,
    MPWM_PRT_OC_POLARITY_HIGH,
    MPWM_PRT_DISABLE = 0,
    MPWM_PRT_ENABLE,
    MPWM_OC_DISABLE = 0,
    MPWM_OC_ENABLE
};

/* Interrupt enables of the TQ4D351. */
enum mpwm_irq_choice {
    MPWM_ATR1IE_DISABLE = 0,
    MPWM_ATR1IE_ENABLE,
    MPWM_ATR2IE_DISABLE = 0,
    MPWM_ATR2IE_ENABLE,
    MPWM_ATR3IE_DISABLE = 0,
    MPWM_ATR3IE_ENABLE,
    MPWM_ATR4IE_DISABLE = 0,
    MPWM_ATR4IE_ENABLE,
    MPWM_ATR5IE_DISABLE = 0,
    MPWM_ATR5IE_ENABLE,
    MPWM_ATR6IE_DISABLE = 0,
    MPWM_ATR6IE_ENABLE,
    MPWM_BOTIE_DISABLE = 0,
    MPWM_BOTIE_ENABLE,
    MPWM_PRDIE_DISABLE = 0,
    MPWM_PRDIE_ENABLE
};

/* Event bits of the TQ4D351 callback. */
#define MPWM_IRQ_EVENT_TYPE_MPWM (1u << 0)
#define MPWM_IRQ_EVENT_TYPE_PRT (1u << 1)
#define MPWM_IRQ_EVENT_TYPE_OC (1u << 2)

struct mpwm_cfg {
    enum mpwm_mode mode;
    enum mpwm_chan_mode chan_mode;
    enum mpwm_counter_mode counter_mode; /* TQ4D201, TQ4D251 */
    enum mpwm_clk_sel clk_sel;           /* TQ4D201, TQ4D251 */
    uint32_t update_lv_ao;               /* TQ4D351 */
    uint32_t top_upd_lv;
    uint32_t btm_upd_lv;
    uint32_t update_ao;
    uint32_t top_upd_prd;
    uint32_t btm_upd_prd;
    uint32_t clk_div;
};

struct mpwm_dt_cfg {
    uint32_t enable;
    uint32_t short_circuit_protect_en;
    enum mpwm_dead_time_mode mode; /* TQ4D201, TQ4D251 */
    enum mpwm_dead_time_clk clk;
    uint32_t dead_time;
    uint32_t ouput_level_high_side; /* TQ4D351 */
    uint32_t ouput_level_low_side;
    uint32_t hside_dead_time;
    uint32_t lside_dead_time;
};

struct mpwm_adc_tr_cfg {
    enum mpwm_adc_trigger_mode mode;
    enum mpwm_adc_trigger_source tr_src; /* TQ4D201, TQ4D251 */
    uint32_t reg_mode;
    uint32_t tr_count;
};

/* A protection or overvoltage input of one phase (TQ4D201, TQ4D251). */
struct mpwm_input_prot_cfg {
    uint32_t enable;
    uint32_t polarity; /* 0 low-active, 1 high-active */
    uint32_t debounce; /* 0 to 6 */
};

struct mpwm_input_ovv_cfg {
    uint32_t enable;
    uint32_t polarity;
    uint32_t debounce;
};

/* The protection (MPWMPRTIN) or over-current (OCIN) input with its seven further sources
 * (TQ4D351). */
struct mpwm_input_prt_cfg {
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

struct mpwm_input_oc_cfg {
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

struct mpwm_irq_en_bits {
    uint32_t period : 1;
    uint32_t bottom : 1;
    uint32_t u_period : 1;
    uint32_t v_period : 1;
    uint32_t w_period : 1;
    uint32_t u_bottom : 1;
    uint32_t v_bottom : 1;
    uint32_t w_bottom : 1;
    uint32_t uh_duty : 1;
    uint32_t vh_duty : 1;
    uint32_t wh_duty : 1;
    uint32_t ul_duty : 1;
    uint32_t vl_duty : 1;
    uint32_t wl_duty : 1;
    uint32_t atr_1 : 1;
    uint32_t atr_2 : 1;
    uint32_t atr_3 : 1;
    uint32_t atr_4 : 1;
    uint32_t atr_5 : 1;
    uint32_t atr_6 : 1;
    uint32_t protect : 1;
    uint32_t overvoltage : 1;
};

/* The enable bits (TQ4D251 union) and the enable choices (TQ4D351 structure); see above. */
#define mpwm_irq_cfg                         \
    {                                        \
        struct mpwm_irq_en_bits irq_en_bit;  \
        uint32_t prdie;                      \
        uint32_t botie;                      \
        uint32_t atr6ie;                     \
        uint32_t atr5ie;                     \
        uint32_t atr4ie;                     \
        uint32_t atr3ie;                     \
        uint32_t atr2ie;                     \
        uint32_t atr1ie;                     \
        uint32_t irq_prio;                   \
    }

enum driver_error HAL_MPWM_Init(enum mpwm_id id, struct mpwm_cfg* cfg,
                                driver_event_callback_t callback, void* context);
enum driver_error HAL_MPWM_SetPeriod(enum mpwm_id id, enum mpwm_phase_type phase, uint32_t period);
enum driver_error HAL_MPWM_SetDuty(enum mpwm_id id, enum mpwm_phase_type phase, enum mpwm_output_type output,
                                   uint32_t duty);
/* Enable 1 lets the PWM drive the output (TQ4D351). */
enum driver_error HAL_MPWM_ControlPWMOutput(enum mpwm_id id, enum mpwm_phase_type phase,
                                            enum mpwm_output_type output, uint32_t enable);
/* Level 0 low, 1 high. */
enum driver_error HAL_MPWM_SetDisabledOutputLevel(enum mpwm_id id, enum mpwm_phase_type phase,
                                                  enum mpwm_output_type output, uint32_t level);
/* Level 0 the basic output, 1 inverted. */
enum driver_error HAL_MPWM_SetStartOutputLevel(enum mpwm_id id, enum mpwm_phase_type phase,
                                               enum mpwm_output_type output, uint32_t level);
/* Level 0 low, 1 high (TQ4D351). */
enum driver_error HAL_MPWM_SetForceOutputLevel(enum mpwm_id id, enum mpwm_phase_type phase,
                                               enum mpwm_output_type output, uint32_t level);
enum driver_error HAL_MPWM_SetDeadTimeConfig(enum mpwm_id id, enum mpwm_phase_type phase, struct mpwm_dt_cfg* cfg);
enum driver_error HAL_MPWM_SetADCTriggerConfig(enum mpwm_id id, enum mpwm_trigger_id trigger,
                                               struct mpwm_adc_tr_cfg* cfg);
/* (id, phase, struct mpwm_input_prot_cfg*) or (id, callback, struct mpwm_input_prt_cfg*); see above. */
enum driver_error HAL_MPWM_SetPotectionInputConfig();
enum driver_error HAL_MPWM_SetProtectionOutputConfig(enum mpwm_id id, enum mpwm_phase_type phase,
                                                     enum mpwm_output_type output, uint32_t level);
enum driver_error HAL_MPWM_SetOverVoltageInputConfig(enum mpwm_id id, enum mpwm_phase_type phase,
                                                     struct mpwm_input_ovv_cfg* cfg);
enum driver_error HAL_PMWM_SetOverVolatgeOutputConfig(enum mpwm_id id, enum mpwm_phase_type phase,
                                                      enum mpwm_output_type output, uint32_t level);
enum driver_error HAL_MPWM_SetOverCurrentInputConfig(enum mpwm_id id, driver_event_callback_t callback,
                                                     struct mpwm_input_oc_cfg* cfg);
/* The union or structure of the part's interrupt configuration; see above. */
enum driver_error HAL_MPWM_SetIRQConfig(enum mpwm_id id, void* cfg);
enum driver_error HAL_MPWM_Start(enum mpwm_id id, enum mpwm_phase_type phase);

#endif
