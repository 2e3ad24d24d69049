// Brings up three timer units, MPWM0, MPWM1 and PFCP0, each through its own Init routine with its
// own event callback. An Init routine fills local structures with constants and passes them to the
// HAL by address: base mode first, then outputs, period, duties, levels, dead time, ADC triggers,
// fault inputs and interrupts, with the start call last. The same callback goes to the base init
// and to both fault-input calls, so one function sorts three kinds of event. The Init routines
// share no variables and each uses just its own unit ID, so one unit can be retuned without
// touching the others.
static void MPWM0_IRQ_Callback(uint32_t event, void *context);

//------------------------------------------------------
void Init_MPWM0(void)
{
	// These structures are automatic variables without initialisers, so their fields start out
	// indeterminate. A field added to one of them must be assigned here before the structure is
	// passed to the HAL.
	struct mpwm_cfg cfg;
	struct mpwm_irq_cfg irqcfg;
	struct mpwm_dt_cfg dtcfg;
	struct mpwm_adc_tr_cfg adccfg;
	struct mpwm_input_prt_cfg protcfg;
	struct mpwm_input_oc_cfg occfg;
	
	cfg.mode = MPWM_MODE_MOTOR1;
	cfg.chan_mode = MPWM_CHAN_MODE_2CH_SYMMETRIC;
	// Output levels and period/duty values have separate update settings. Levels are set to change
	// at once, so neither the top nor the bottom update point is selected for them.
	cfg.update_lv_ao = MPWM_OUTPUT_LEVEL_AT_ONCE;
	cfg.top_upd_lv = MPWM_OUTPUT_LEVEL_TOP_NOT_UPDATE;
	cfg.btm_upd_lv = MPWM_OUTPUT_LEVEL_BTM_NOT_UPDATE;
	// Period and duty changes are tied to a chosen point of the count instead: the top is selected
	// and the bottom is not. Code that writes a new duty at run time should expect it to follow
	// this setting rather than the one for levels.
	cfg.update_ao = MPWM_PRD_DUTY_SPECIFIED_TIME;
	cfg.top_upd_prd = MPWM_PRD_DUTY_TOP_UPDATE;
	cfg.btm_upd_prd = MPWM_PRD_DUTY_BTM_NOT_UPDATE;
	cfg.clk_div = 3;
	// Base initialisation comes before every other call for this unit. The NULL is the context
	// argument, so a callback that needs its own data must have a pointer supplied here.
	HAL_MPWM_Init(MPWM_ID_0, &cfg, MPWM0_IRQ_Callback, NULL);
	
	// Each output is switched separately by phase and side, with the last argument as the switch.
	// V high side gets 1 and the other five get 0.
	HAL_MPWM_ControlPWMOutput(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_ControlPWMOutput(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_ControlPWMOutput(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 1);
	HAL_MPWM_ControlPWMOutput(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_ControlPWMOutput(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_ControlPWMOutput(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	// One period value serves all three phases, and the duties below are written in the same count
	// units, so a change here also changes every duty ratio.
	HAL_MPWM_SetPeriod(MPWM_ID_0, MPWM_PHASE_TYPE_ALL, 1999);
	// 700 against a period value of 1999 is about 35 percent.
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 700);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	// 300 against 1999 is about 15 percent. Doubling the period without touching this line would
	// halve the ratio.
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 300);
	
	// From here on the low side is written before the high side, the reverse of the duty block.
	// Check the output type as well as the phase when editing a line in these groups.
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	// U high side is the one output given level 1 for the disabled state, so it differs from its
	// own low side while the unit is not driving it.
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 1);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	
	// The start level is a separate setting from the disabled level: U high side has 1 there and 0
	// here. Changing the polarity of an output means looking at both groups, and at the force
	// levels below.
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	// W low side is the one output with a start level of 1.
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 1);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	
	HAL_MPWM_SetForceOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetForceOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	// V low side is the one output with a force level of 1.
	HAL_MPWM_SetForceOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 1);
	HAL_MPWM_SetForceOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetForceOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetForceOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	
	// Dead time is switched on while short-circuit protection stays off; the two are independent
	// fields. The block is applied to all phases in one call, so U, V and W cannot differ here.
	dtcfg.enable = MPWM_DT_ENABLE;
	dtcfg.short_circuit_protect_en = MPWM_PSHRT_DISABLE;
	dtcfg.ouput_level_high_side = MPWM_HDTOL_HIGH_LEVEL;
	dtcfg.ouput_level_low_side = MPWM_LDTOL_LOW_LEVEL;
	dtcfg.clk = MPWM_DEAD_TIME_CLK_PWM_DIV_16;
	// High and low side have their own counts but share one clock selection. Counted in ticks of
	// the PWM clock divided by 16, 12 comes to 192 PWM clocks and 34 to 544, so changing the
	// divider scales both.
	dtcfg.hside_dead_time = 12;
	dtcfg.lside_dead_time = 34;
	HAL_MPWM_SetDeadTimeConfig(MPWM_ID_0, MPWM_PHASE_TYPE_ALL, &dtcfg);
	
	// A single structure is reused for all six triggers. Each block rewrites all three fields
	// before its call, so no trigger inherits a setting from the one before it.
	adccfg.reg_mode = MPWM_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_0, MPWM_TRGGER_ID_1, &adccfg);
	
	adccfg.reg_mode = MPWM_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_0, MPWM_TRGGER_ID_2, &adccfg);
	
	adccfg.reg_mode = MPWM_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_0, MPWM_TRGGER_ID_3, &adccfg);
	
	adccfg.reg_mode = MPWM_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_0, MPWM_TRGGER_ID_4, &adccfg);
	
	adccfg.reg_mode = MPWM_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_0, MPWM_TRGGER_ID_5, &adccfg);
	
	// Trigger 6 is the one trigger of this unit that is not disabled. It is set for the down count
	// at 777, which lies within the period value of 1999; lowering the period below 777 would put
	// the trigger point out of range.
	adccfg.reg_mode = MPWM_ADC_TRIGGER_UPDATE_2CLOCK;
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DOWN_COUNT;
	adccfg.tr_count = 777;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_0, MPWM_TRGGER_ID_6, &adccfg);
	
	// Polarity, clock divider and debounce exist once in this structure, so they are shared by all
	// eight inputs, while each input has its own enable field.
	protcfg.polarity = MPWM_PRT_OC_POLARITY_HIGH;
	protcfg.enable_prt7 = MPWM_PRT_DISABLE;
	protcfg.enable_prt6 = MPWM_PRT_DISABLE;
	protcfg.enable_prt5 = MPWM_PRT_DISABLE;
	// Inputs 4 and 0 are both enabled, so either one can act as a protection source, and both use
	// the high polarity chosen above.
	protcfg.enable_prt4 = MPWM_PRT_ENABLE;
	protcfg.enable_prt3 = MPWM_PRT_DISABLE;
	protcfg.enable_prt2 = MPWM_PRT_DISABLE;
	protcfg.enable_prt1 = MPWM_PRT_DISABLE;
	protcfg.enable_prt0 = MPWM_PRT_ENABLE;
	protcfg.clk_div = 2;
	protcfg.debounce = 100;
	// The callback is passed again here, as it is for over-current below. Replacing the handler
	// means changing all three places, or events would be split between two functions.
	HAL_MPWM_SetPotectionInputConfig(MPWM_ID_0, MPWM0_IRQ_Callback, &protcfg);
	
	// Over-current has its own polarity, divider and debounce. It is set low here while the
	// protection inputs above use high.
	occfg.polarity = MPWM_PRT_OC_POLARITY_LOW;
	// The fields are called enable_prt as in the protection structure, but they take the MPWM_OC_
	// constants and select over-current inputs. Input 7 is the one enabled.
	occfg.enable_prt7 = MPWM_OC_ENABLE;
	occfg.enable_prt6 = MPWM_OC_DISABLE;
	occfg.enable_prt5 = MPWM_OC_DISABLE;
	occfg.enable_prt4 = MPWM_OC_DISABLE;
	occfg.enable_prt3 = MPWM_OC_DISABLE;
	occfg.enable_prt2 = MPWM_OC_DISABLE;
	occfg.enable_prt1 = MPWM_OC_DISABLE;
	occfg.enable_prt0 = MPWM_OC_DISABLE;
	occfg.clk_div = 0;
	occfg.debounce = 9;
	HAL_MPWM_SetOverCurrentInputConfig(MPWM_ID_0, MPWM0_IRQ_Callback, &occfg);
	
	// Interrupt sources are enabled one by one. The period interrupt is on and its bottom
	// counterpart is off.
	irqcfg.prdie = MPWM_PRDIE_ENABLE;
	irqcfg.botie = MPWM_BOTIE_DISABLE;
	irqcfg.atr6ie = MPWM_ATR6IE_DISABLE;
	irqcfg.atr5ie = MPWM_ATR5IE_DISABLE;
	irqcfg.atr4ie = MPWM_ATR4IE_DISABLE;
	irqcfg.atr3ie = MPWM_ATR3IE_DISABLE;
	irqcfg.atr2ie = MPWM_ATR2IE_DISABLE;
	irqcfg.atr1ie = MPWM_ATR1IE_ENABLE;
	// One priority covers all the sources selected in this structure.
	irqcfg.irq_prio = 5;
	HAL_MPWM_SetIRQConfig(MPWM_ID_0, &irqcfg);
	
	// Starting comes last so that no phase runs before its duties, levels, dead time and fault
	// inputs have been set. New configuration calls belong above this line.
	HAL_MPWM_Start(MPWM_ID_0, MPWM_PHASE_TYPE_ALL);	// PWM Start
}

// Receives the events of MPWM0, including protection and over-current, as a bit mask. The context
// parameter is not used.
static void MPWM0_IRQ_Callback(uint32_t event, void *context)
{
	// The tests form an else-if chain, so at most one branch runs per call and the order sets the
	// precedence. An event value with both the MPWM and PRT bits set takes the MPWM branch alone.
	if (event & MPWM_IRQ_EVENT_TYPE_MPWM)
	{
		//TO DO: Add your code from here.
	}
	else if (event & MPWM_IRQ_EVENT_TYPE_PRT)
	{
		//TO DO: Add your code from here.
	}
	else if (event & MPWM_IRQ_EVENT_TYPE_OC)
	{
		//TO DO: Add your code from here.
	}
}

// Declared ahead of Init_MPWM1 because that function takes its address before the definition is
// reached. It is static, so the signature has to match the definition further down this same file.
static void MPWM1_IRQ_Callback(uint32_t event, void *context);

//------------------------------------------------------
void Init_MPWM1(void)
{
	// As in Init_MPWM0, nothing here is pre-cleared, which is why even zero and disabled settings
	// are written out below.
	struct mpwm_cfg cfg;
	struct mpwm_irq_cfg irqcfg;
	struct mpwm_dt_cfg dtcfg;
	struct mpwm_adc_tr_cfg adccfg;
	struct mpwm_input_prt_cfg protcfg;
	struct mpwm_input_oc_cfg occfg;
	
	// MPWM1 uses MOTOR0 mode where MPWM0 uses MOTOR1, so settings should not be copied between the
	// two units without checking the mode.
	cfg.mode = MPWM_MODE_MOTOR0;
	cfg.chan_mode = MPWM_CHAN_MODE_2CH_SYMMETRIC;
	cfg.update_lv_ao = MPWM_OUTPUT_LEVEL_SPECIFIED_TIME;
	cfg.top_upd_lv = MPWM_OUTPUT_LEVEL_TOP_NOT_UPDATE;
	cfg.btm_upd_lv = MPWM_OUTPUT_LEVEL_BTM_NOT_UPDATE;
	cfg.update_ao = MPWM_PRD_DUTY_SPECIFIED_TIME;
	cfg.top_upd_prd = MPWM_PRD_DUTY_TOP_NOT_UPDATE;
	cfg.btm_upd_prd = MPWM_PRD_DUTY_BTM_NOT_UPDATE;
	cfg.clk_div = 0;
	// The unit ID and the callback have to change together: every call in this function names
	// MPWM_ID_1, and the handler is the one for MPWM1.
	HAL_MPWM_Init(MPWM_ID_1, &cfg, MPWM1_IRQ_Callback, NULL);
	
	HAL_MPWM_ControlPWMOutput(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_ControlPWMOutput(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_ControlPWMOutput(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_ControlPWMOutput(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_ControlPWMOutput(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_ControlPWMOutput(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	// Period and all six duties are zero, so there is no ratio to preserve here. When real values
	// are entered, set the duties against the period as in Init_MPWM0.
	HAL_MPWM_SetPeriod(MPWM_ID_1, MPWM_PHASE_TYPE_ALL, 0);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	// Disabled, start and force levels are 0 for every output of this unit.
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	
	HAL_MPWM_SetForceOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetForceOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetForceOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetForceOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetForceOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetForceOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	
	// Dead time is off and both counts are zero. The level and clock fields are still assigned
	// because the whole structure is passed to the HAL.
	dtcfg.enable = MPWM_DT_DISABLE;
	dtcfg.short_circuit_protect_en = MPWM_PSHRT_DISABLE;
	dtcfg.ouput_level_high_side = MPWM_HDTOL_LOW_LEVEL;
	dtcfg.ouput_level_low_side = MPWM_LDTOL_LOW_LEVEL;
	dtcfg.clk = MPWM_DEAD_TIME_CLK_PWM_DIV_2;
	dtcfg.hside_dead_time = 0;
	dtcfg.lside_dead_time = 0;
	HAL_MPWM_SetDeadTimeConfig(MPWM_ID_1, MPWM_PHASE_TYPE_ALL, &dtcfg);
	
	// All six triggers get the same disabled settings. The fields are repeated per trigger so that
	// one block can be edited alone without affecting the next.
	adccfg.reg_mode = MPWM_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_1, MPWM_TRGGER_ID_1, &adccfg);
	
	adccfg.reg_mode = MPWM_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_1, MPWM_TRGGER_ID_2, &adccfg);
	
	adccfg.reg_mode = MPWM_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_1, MPWM_TRGGER_ID_3, &adccfg);
	
	adccfg.reg_mode = MPWM_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_1, MPWM_TRGGER_ID_4, &adccfg);
	
	adccfg.reg_mode = MPWM_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_1, MPWM_TRGGER_ID_5, &adccfg);
	
	adccfg.reg_mode = MPWM_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_1, MPWM_TRGGER_ID_6, &adccfg);
	
	// No protection input is enabled, and polarity, divider and debounce hold plain zero or low
	// settings.
	protcfg.polarity = MPWM_PRT_OC_POLARITY_LOW;
	protcfg.enable_prt7 = MPWM_PRT_DISABLE;
	protcfg.enable_prt6 = MPWM_PRT_DISABLE;
	protcfg.enable_prt5 = MPWM_PRT_DISABLE;
	protcfg.enable_prt4 = MPWM_PRT_DISABLE;
	protcfg.enable_prt3 = MPWM_PRT_DISABLE;
	protcfg.enable_prt2 = MPWM_PRT_DISABLE;
	protcfg.enable_prt1 = MPWM_PRT_DISABLE;
	protcfg.enable_prt0 = MPWM_PRT_DISABLE;
	protcfg.clk_div = 0;
	protcfg.debounce = 0;
	// The callback is registered for fault inputs even though none is enabled, so enabling an
	// input above needs no further change to this call.
	HAL_MPWM_SetPotectionInputConfig(MPWM_ID_1, MPWM1_IRQ_Callback, &protcfg);
	
	occfg.polarity = MPWM_PRT_OC_POLARITY_LOW;
	occfg.enable_prt7 = MPWM_OC_DISABLE;
	occfg.enable_prt6 = MPWM_OC_DISABLE;
	occfg.enable_prt5 = MPWM_OC_DISABLE;
	occfg.enable_prt4 = MPWM_OC_DISABLE;
	occfg.enable_prt3 = MPWM_OC_DISABLE;
	occfg.enable_prt2 = MPWM_OC_DISABLE;
	occfg.enable_prt1 = MPWM_OC_DISABLE;
	occfg.enable_prt0 = MPWM_OC_DISABLE;
	occfg.clk_div = 0;
	occfg.debounce = 0;
	HAL_MPWM_SetOverCurrentInputConfig(MPWM_ID_1, MPWM1_IRQ_Callback, &occfg);
	
	// Every interrupt source in this structure is disabled, in contrast to MPWM0.
	irqcfg.prdie = MPWM_PRDIE_DISABLE;
	irqcfg.botie = MPWM_BOTIE_DISABLE;
	irqcfg.atr6ie = MPWM_ATR6IE_DISABLE;
	irqcfg.atr5ie = MPWM_ATR5IE_DISABLE;
	irqcfg.atr4ie = MPWM_ATR4IE_DISABLE;
	irqcfg.atr3ie = MPWM_ATR3IE_DISABLE;
	irqcfg.atr2ie = MPWM_ATR2IE_DISABLE;
	irqcfg.atr1ie = MPWM_ATR1IE_DISABLE;
	irqcfg.irq_prio = 0;
	HAL_MPWM_SetIRQConfig(MPWM_ID_1, &irqcfg);
	
	HAL_MPWM_Start(MPWM_ID_1, MPWM_PHASE_TYPE_ALL);	// PWM Start
}

// Has the same shape as the MPWM0 callback but is a separate function, so the unit is known from
// which callback runs and need not be decoded from the event.
static void MPWM1_IRQ_Callback(uint32_t event, void *context)
{
	// The first matching bit wins here too: with PRT and OC both set, the PRT branch runs and the
	// OC branch is skipped.
	if (event & MPWM_IRQ_EVENT_TYPE_MPWM)
	{
		//TO DO: Add your code from here.
	}
	else if (event & MPWM_IRQ_EVENT_TYPE_PRT)
	{
		//TO DO: Add your code from here.
	}
	else if (event & MPWM_IRQ_EVENT_TYPE_OC)
	{
		//TO DO: Add your code from here.
	}
}

//------------------------------------------------------
void Init_PFCP0(void)
{
	// The PFCP has its own structure types, and its two protection inputs use different ones, so
	// the MPWM structures cannot be reused here.
	struct pfcp_cfg cfg;
	struct pfcp_irq_cfg irqcfg;
	struct pfcp_dt_cfg dtcfg;
	struct pfcp_adc_tr_cfg adccfg;
	struct pfcp_input_prt0_cfg prt0cfg;
	struct pfcp_input_prt1_cfg prt1cfg;
	
	cfg.mode = PFCP_COMPLEMENTARY_MODE;
	cfg.count_mode = UP_COUNT_MODE;
	cfg.asym_mode = PFCP_SYMMETRIC_MODE;
	// Output level updates for A and B share this one at-once setting, and none of the four top
	// and bottom points is selected.
	cfg.out_lv_upd_ao_ab = PFCP_OUTPUT_LEVEL_AT_ONCE;
	cfg.out_lv_upd_top_b = PFCP_OUTPUT_LEVEL_TOP_B_NOT_UPDATE;
	cfg.out_lv_upd_btm_b = PFCP_OUTPUT_LEVEL_BTM_B_NOT_UPDATE;
	cfg.out_lv_upd_top_a = PFCP_OUTPUT_LEVEL_TOP_A_NOT_UPDATE;
	cfg.out_lv_upd_btm_a = PFCP_OUTPUT_LEVEL_BTM_A_NOT_UPDATE;
	// Duty updates use chosen points instead. Unlike the MPWM, A and B each have their own top and
	// bottom selections.
	cfg.d_upd_ao_ab = PFCP_DUTY_SPECIFIED_TIME;
	cfg.d_upd_top_b = PFCP_DUTY_TOP_B_NOT_UPDATE;
	// The bottom point of B is the one duty update point selected.
	cfg.d_upd_btm_b = PFCP_DUTY_BTM_B_UPDATE;
	cfg.d_upd_top_a = PFCP_DUTY_TOP_A_NOT_UPDATE;
	cfg.d_upd_btm_a = PFCP_DUTY_BTM_A_NOT_UPDATE;
	cfg.p_upd_top = PFCP_PRD_TOP_NOT_UPDATE;
	cfg.p_upd_btm = PFCP_PRD_BTM_NOT_UPDATE;
	cfg.clk_div = 5;
	// Must come first, as for the MPWM units. The callback used here is defined below this
	// function, so a declaration of it has to be visible before this line.
	HAL_PFCP_Init(PFCP_ID_0, &cfg, PFCP0_IRQ_Callback, NULL);
	
	// Output A is switched on and B is left off.
	HAL_PFCP_ControlPWMOutput(PFCP_ID_0, PFCP_OUTPUT_TYPE_A, 1);
	HAL_PFCP_ControlPWMOutput(PFCP_ID_0, PFCP_OUTPUT_TYPE_B, 0);
	
	HAL_PFCP_SetPeriod(PFCP_ID_0, 99);
	HAL_PFCP_SetDuty(PFCP_ID_0, PFCP_OUTPUT_TYPE_A, PFCP_DUTY_TYPE_H, 0);
	HAL_PFCP_SetDuty(PFCP_ID_0, PFCP_OUTPUT_TYPE_A, PFCP_DUTY_TYPE_L, 0);
	// Each output has an H and an L duty. This is the one nonzero value: 40 against a period value
	// of 99 is about 40 percent.
	HAL_PFCP_SetDuty(PFCP_ID_0, PFCP_OUTPUT_TYPE_B, PFCP_DUTY_TYPE_H, 40);
	HAL_PFCP_SetDuty(PFCP_ID_0, PFCP_OUTPUT_TYPE_B, PFCP_DUTY_TYPE_L, 0);
	
	HAL_PFCP_SetDisabledOutputLevel(PFCP_ID_0, PFCP_OUTPUT_TYPE_A, 0);
	// Levels are set per output, with no high or low side as on the MPWM. B rests at 1 when
	// disabled, whereas A has 1 for the start and force levels below.
	HAL_PFCP_SetDisabledOutputLevel(PFCP_ID_0, PFCP_OUTPUT_TYPE_B, 1);
	
	HAL_PFCP_SetStartOutputLevel(PFCP_ID_0, PFCP_OUTPUT_TYPE_A, 1);
	HAL_PFCP_SetStartOutputLevel(PFCP_ID_0, PFCP_OUTPUT_TYPE_B, 0);
	
	HAL_PFCP_SetForceOutputLevel(PFCP_ID_0, PFCP_OUTPUT_TYPE_A, 1);
	HAL_PFCP_SetForceOutputLevel(PFCP_ID_0, PFCP_OUTPUT_TYPE_B, 0);
	
	dtcfg.enable = PFCP_DT_ENABLE;
	dtcfg.short_circuit_protect_en = PFCP_PSHRT_DISABLE;
	dtcfg.clk = PFCP_DEAD_TIME_CLK_PWM_DIV_8;
	dtcfg.output_level_bside = PFCP_BDTOL_HIGH_LEVEL;
	dtcfg.output_level_aside = PFCP_ADTOL_LOW_LEVEL;
	// Sides A and B have separate counts on a shared clock. In ticks of the PWM clock divided by
	// 8, the 7 for side A is 56 PWM clocks and side B has none.
	dtcfg.bside_dead_time = 0;
	dtcfg.aside_dead_time = 7;
	HAL_PFCP_SetDeadTimeConfig(PFCP_ID_0, PFCP_PHASE_TYPE_A, &dtcfg);
	
	adccfg.reg_mode = PFCP_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = PFCP_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_PFCP_SetADCTriggerConfig(PFCP_ID_0, PFCP_TRGGER_ID_1, &adccfg);
	
	adccfg.reg_mode = PFCP_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = PFCP_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_PFCP_SetADCTriggerConfig(PFCP_ID_0, PFCP_TRGGER_ID_2, &adccfg);
	
	adccfg.reg_mode = PFCP_ADC_TRIGGER_UPDATE_2CLOCK;
	adccfg.mode = PFCP_ADC_TRIGGER_MODE_UP_COUNT;
	adccfg.tr_count = 254;
	HAL_PFCP_SetADCTriggerConfig(PFCP_ID_0, PFCP_TRGGER_ID_3, &adccfg);
	
	// All three fields have to be written again here. Without these lines trigger 4 would inherit
	// the 2CLOCK, UP_COUNT and 254 settings of trigger 3.
	adccfg.reg_mode = PFCP_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = PFCP_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_PFCP_SetADCTriggerConfig(PFCP_ID_0, PFCP_TRGGER_ID_4, &adccfg);
	
	adccfg.reg_mode = PFCP_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = PFCP_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_PFCP_SetADCTriggerConfig(PFCP_ID_0, PFCP_TRGGER_ID_5, &adccfg);
	
	adccfg.reg_mode = PFCP_ADC_TRIGGER_UPDATE_PERIOD;
	adccfg.mode = PFCP_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_count = 0;
	HAL_PFCP_SetADCTriggerConfig(PFCP_ID_0, PFCP_TRGGER_ID_6, &adccfg);
	
	// Protection 0 and protection 1 are configured independently, each with its own polarity,
	// divider, debounce and eight input enables. This one uses input 0 with high polarity.
	prt0cfg.polarity = PFCP_PRT_POLARITY_HIGH;
	prt0cfg.enable_prt7 = PFCP_PRT0_DISABLE;
	prt0cfg.enable_prt6 = PFCP_PRT0_DISABLE;
	prt0cfg.enable_prt5 = PFCP_PRT0_DISABLE;
	prt0cfg.enable_prt4 = PFCP_PRT0_DISABLE;
	prt0cfg.enable_prt3 = PFCP_PRT0_DISABLE;
	prt0cfg.enable_prt2 = PFCP_PRT0_DISABLE;
	prt0cfg.enable_prt1 = PFCP_PRT0_DISABLE;
	prt0cfg.enable_prt0 = PFCP_PRT0_ENABLE;
	prt0cfg.clk_div = 0;
	prt0cfg.debounce = 50;
	HAL_PFCP_SetProtection0InputConfig(PFCP_ID_0, PFCP0_IRQ_Callback, &prt0cfg);
	prt1cfg.polarity = PFCP_PRT_POLARITY_LOW;
	prt1cfg.enable_prt7 = PFCP_PRT1_DISABLE;
	prt1cfg.enable_prt6 = PFCP_PRT1_DISABLE;
	// Protection 1 listens to input 5 with low polarity, so a signal level that counts as active
	// for protection 0 does not for this one.
	prt1cfg.enable_prt5 = PFCP_PRT1_ENABLE;
	prt1cfg.enable_prt4 = PFCP_PRT1_DISABLE;
	prt1cfg.enable_prt3 = PFCP_PRT1_DISABLE;
	prt1cfg.enable_prt2 = PFCP_PRT1_DISABLE;
	prt1cfg.enable_prt1 = PFCP_PRT1_DISABLE;
	prt1cfg.enable_prt0 = PFCP_PRT1_DISABLE;
	prt1cfg.clk_div = 3;
	prt1cfg.debounce = 0;
	HAL_PFCP_SetProtection1InputConfig(PFCP_ID_0, PFCP0_IRQ_Callback, &prt1cfg);
	
	// Period and bottom interrupts are selected separately for A and B; the period interrupt of A
	// is the one enabled among these four.
	irqcfg.prdie_b = PFCP_PRDIE_B_DISABLE;
	irqcfg.botie_b = PFCP_BOTIE_B_DISABLE;
	irqcfg.prdie_a = PFCP_PRDIE_A_ENABLE;
	irqcfg.botie_a = PFCP_BOTIE_A_DISABLE;
	irqcfg.atr6ie = PFCP_ATR6IE_DISABLE;
	irqcfg.atr5ie = PFCP_ATR5IE_DISABLE;
	irqcfg.atr4ie = PFCP_ATR4IE_DISABLE;
	irqcfg.atr3ie = PFCP_ATR3IE_ENABLE;
	irqcfg.atr2ie = PFCP_ATR2IE_DISABLE;
	irqcfg.atr1ie = PFCP_ATR1IE_DISABLE;
	irqcfg.irq_prio = 9;
	HAL_PFCP_SetIRQConfig(PFCP_ID_0, &irqcfg);
	
	// The start call names phase A, not all phases as in the MPWM routines. It stays last so that
	// the settings above are in place first.
	HAL_PFCP_Start(PFCP_ID_0, PFCP_PHASE_TYPE_A);
}

// Handles the unit's own events and those of both protection inputs, since the same pointer is
// registered in all three calls.
static void PFCP0_IRQ_Callback(uint32_t event, void *context)
{
	// Unit events are tested before the two protection events. If PRT0 and PRT1 arrive in one
	// call, the PRT0 branch runs alone.
	if (event & PFCP_IRQ_EVENT_TYPE_PFCP)
	{
		//TO DO: Add your code from here.
	}
	else if (event & PFCP_IRQ_EVENT_TYPE_PRT0)
	{
		//TO DO: Add your code from here.
	}
	else if (event & PFCP_IRQ_EVENT_TYPE_PRT1)
	{
		//TO DO: Add your code from here.
	}
}

