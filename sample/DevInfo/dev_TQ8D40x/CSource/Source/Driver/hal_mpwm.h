/* MPWM driver of the TQ8D406: two three-phase (U, V, W) motor PWMs with high and low outputs,
 * their mode, period and duties, output levels, dead time, protection and overvoltage inputs,
 * interrupts and the event bits of their handlers. The library spells some names so:
 * "SetPotectionInputConfig", "HAL_PMWM_SetOverVolatgeOutputConfig". */
#ifndef HAL_MPWM_H
#define HAL_MPWM_H

#include "hal_def.h"

/* Instance selector, passed first to each function in this header. */
enum mpwm_id {
    MPWM_ID_0 = 0,
    MPWM_ID_1
};

/* The values are consecutive numbers, not bits, so they can't be ORed: U | V gives 1, which is V.
   MPWM_PHASE_TYPE_ALL is 3, one past W, so it must not index a table of three phases. */
enum mpwm_phase_type {
    MPWM_PHASE_TYPE_U = 0,
    MPWM_PHASE_TYPE_V,
    MPWM_PHASE_TYPE_W,
    MPWM_PHASE_TYPE_ALL
};

/* Together with a phase this picks one of the six outputs, for example V with L. */
enum mpwm_output_type {
    MPWM_OUTPUT_TYPE_H = 0,
    MPWM_OUTPUT_TYPE_L
};

enum mpwm_mode {
    MPWM_MODE_MOTOR = 0,
    MPWM_MODE_NORMAL,
    MPWM_MODE_INDIVIDUAL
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

/* Same five sources in the same order as enum adc_mccr_csel in hal_adc.h, but a separate type. */
enum mpwm_clk_sel {
    MPWM_CLK_SEL_LSI = 0,
    MPWM_CLK_SEL_MCLK,
    MPWM_CLK_SEL_HSI,
    MPWM_CLK_SEL_HSE,
    MPWM_CLK_SEL_PLL
};

enum mpwm_dead_time_mode {
    MPWM_DEAD_TIME_MODE_LH_TL = 0,
    MPWM_DEAD_TIME_MODE_TH_LL
};

/* The enumerators are codes 0 to 3, not divisors. The divisor is 2 << code:
   MPWM_DEAD_TIME_CLK_PWM_DIV_8 has code 2, and 2 << 2 is 8. */
enum mpwm_dead_time_clk {
    MPWM_DEAD_TIME_CLK_PWM_DIV_2 = 0,
    MPWM_DEAD_TIME_CLK_PWM_DIV_4,
    MPWM_DEAD_TIME_CLK_PWM_DIV_8,
    MPWM_DEAD_TIME_CLK_PWM_DIV_16
};

/* Event bits of the handler. */
#define MPWM_IRQ_EVENT_TYPE_PROT (1u << 0)
#define MPWM_IRQ_EVENT_TYPE_OVV (1u << 1)
/* The phase events follow enum mpwm_phase_type as 1u << (2 + phase), so W (2) gives bit 4.
   MPWM_PHASE_TYPE_ALL would give bit 5, which has no event. */
#define MPWM_IRQ_EVENT_TYPE_U (1u << 2)
#define MPWM_IRQ_EVENT_TYPE_V (1u << 3)
#define MPWM_IRQ_EVENT_TYPE_W (1u << 4)

struct mpwm_cfg {
    enum mpwm_mode mode;
    enum mpwm_chan_mode chan_mode;
    enum mpwm_counter_mode counter_mode;
    enum mpwm_clk_sel clk_sel;
    uint32_t clk_div;
};

/* The two switches have opposite senses: in a zeroed structure enable is off, while
   short_circuit_protect_en at 0 selects protection. */
struct mpwm_dt_cfg {
    uint32_t enable;
    uint32_t short_circuit_protect_en; /* 0 protects, 1 does not */
    enum mpwm_dead_time_mode mode;
    enum mpwm_dead_time_clk clk;
    uint32_t dead_time;
};

/* A protection or overvoltage input of one phase. */
struct mpwm_input_prot_cfg {
    uint32_t enable;
    uint32_t polarity; /* 0 low-active, 1 high-active */
    uint32_t debounce; /* 0 to 7 */
};

/* Has the same members as struct mpwm_input_prot_cfg but is a distinct type, so a pointer to one
   doesn't fit the other's function without a cast. */
struct mpwm_input_ovv_cfg {
    uint32_t enable;
    uint32_t polarity;
    uint32_t debounce;
};

/* Each field keeps only the lowest bit of what is assigned: storing 2, or a masked value such as
   flags & 4, leaves 0. The 22 enables outnumber the five event bits above, so the two sets don't
   map one to one. */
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

/* Zero a local instance before setting flags, since untouched bits are otherwise indeterminate. */
struct mpwm_irq_cfg {
    struct mpwm_irq_en_bits irq_en_bit;
};

/* cfg is not pointer to const, so a const configuration can't be passed without a cast. */
enum driver_error HAL_MPWM_Init(enum mpwm_id id, struct mpwm_cfg* cfg,
                                driver_event_callback_t callback, void* context);
enum driver_error HAL_MPWM_SetPeriod(enum mpwm_id id, enum mpwm_phase_type phase, uint32_t period);
/* One call names one side, so the H and L duties take separate calls. */
enum driver_error HAL_MPWM_SetDuty(enum mpwm_id id, enum mpwm_phase_type phase, enum mpwm_output_type output,
                                   uint32_t duty);
/* Level 0 low, 1 high. */
enum driver_error HAL_MPWM_SetDisabledOutputLevel(enum mpwm_id id, enum mpwm_phase_type phase,
                                                  enum mpwm_output_type output, uint32_t level);
/* Level 0 the basic output, 1 inverted. */
enum driver_error HAL_MPWM_SetStartOutputLevel(enum mpwm_id id, enum mpwm_phase_type phase,
                                               enum mpwm_output_type output, uint32_t level);
enum driver_error HAL_MPWM_SetDeadTimeConfig(enum mpwm_id id, enum mpwm_phase_type phase, struct mpwm_dt_cfg* cfg);
enum driver_error HAL_MPWM_SetPotectionInputConfig(enum mpwm_id id, enum mpwm_phase_type phase,
                                                   struct mpwm_input_prot_cfg* cfg);
/* Disable 1 keeps the output running when the input trips, 0 forces it. */
enum driver_error HAL_MPWM_SetProtectionOutputConfig(enum mpwm_id id, enum mpwm_phase_type phase,
                                                     enum mpwm_output_type output, uint32_t disable);
enum driver_error HAL_MPWM_SetOverVoltageInputConfig(enum mpwm_id id, enum mpwm_phase_type phase,
                                                     struct mpwm_input_ovv_cfg* cfg);
enum driver_error HAL_PMWM_SetOverVolatgeOutputConfig(enum mpwm_id id, enum mpwm_phase_type phase,
                                                      enum mpwm_output_type output, uint32_t disable);
/* There is no phase argument: the structure carries the flags of all three phases, and none can be
   marked as unchanged. */
enum driver_error HAL_MPWM_SetIRQConfig(enum mpwm_id id, struct mpwm_irq_cfg* cfg);
/* An interrupt every (interval + 1) periods. */
enum driver_error HAL_MPWM_SetIRQinterval(enum mpwm_id id, enum mpwm_phase_type phase, uint32_t interval);
/* Starting is separate from HAL_MPWM_Init, which leaves room to set periods, duties, dead time and
   protection in between. */
enum driver_error HAL_MPWM_Start(enum mpwm_id id, enum mpwm_phase_type phase);

#endif
