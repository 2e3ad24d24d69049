//------------------------------------------------------
void Init_MPWM0(void)
{
	// None of these locals has an initializer, so each field has to be written before its
	// structure is handed to the HAL. The ADC trigger structure is also reused for several calls,
	// which means values from one call carry over to the next unless they are overwritten.
	struct mpwm_cfg cfg;
	struct mpwm_dt_cfg dtcfg;
	// This is a union, so the named enable bits share storage with its other members. Nothing
	// clears it first, which is why the bits are assigned one by one further down, including those
	// that stay off.
	union  mpwm_irq_cfg irqcfg;
	struct mpwm_adc_tr_cfg adccfg;
	struct mpwm_input_prot_cfg protcfg;
	struct mpwm_input_ovv_cfg ovvcfg;
	
	cfg.mode = MPWM_MODE_NORMAL;
	cfg.chan_mode = MPWM_CHAN_MODE_2CH_SYMMETRIC;
	cfg.counter_mode = MPWM_COUNTER_MODE_UP;
	cfg.clk_sel = MPWM_CLK_SEL_HSE;
	cfg.clk_div = 7;
	// The mode, channel, counter and clock choices go in with this one call, before any per-phase
	// setting is made. The two NULLs mean that no callback or context is registered.
	HAL_MPWM_Init(MPWM_ID_0, &cfg, NULL, NULL);
	
	// All three phases share this period. The number is one less than 3200, so the W high duty of
	// 1600 set below is exactly half of 3199 + 1.
	HAL_MPWM_SetPeriod(MPWM_ID_0, MPWM_PHASE_TYPE_ALL, 3199);
	
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	// W low is the one output that rests at 1 while disabled; the other five rest at 0.
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 1);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	// W high is the one output given a start level of 1. Its disabled level above is 0, so the two
	// settings differ for this pin.
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 1);
	
	
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	// The only non-zero duty in this unit. It is an absolute count, not a percentage, so a new
	// period needs a new value here to keep the same ratio.
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 1600);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	// deadtime not use, pshort use
	dtcfg.enable = 1;
	dtcfg.short_circuit_protect_en = 0;
	dtcfg.mode = MPWM_DEAD_TIME_MODE_TH_LL;
	dtcfg.clk = MPWM_DEAD_TIME_CLK_PWM_DIV_4;
	// Dead time is counted in ticks of the divided clock: 254 ticks at a divider of 4 last 254 * 4
	// = 1016 PWM clocks, a sizeable part of the 3199 period. Changing the divider alone therefore
	// changes the delay too.
	dtcfg.dead_time = 254;
	HAL_MPWM_SetDeadTimeConfig(MPWM_ID_0, MPWM_PHASE_TYPE_ALL, &dtcfg);
	
	// Each of the six triggers is configured by filling the same structure and passing it with a
	// different trigger ID. Disabled triggers still get a source, a mode flag and a count, so no
	// field is passed unset.
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_src = MPWM_ADC_TRIGGER_SOURCE_U_COUNTER;
	adccfg.reg_mode = 0;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_0, MPWM_TRGGER_ID_1, &adccfg);
	
	// Trigger 2 is the only one enabled on this unit. It follows the W phase counter with a count
	// of 1234, which lies inside the 0 to 3199 range given by the period.
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_UPDOWN_COUNT;
	adccfg.tr_src = MPWM_ADC_TRIGGER_SOURCE_W_COUNTER;
	adccfg.reg_mode = 1;
	adccfg.tr_count = 1234;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_0, MPWM_TRGGER_ID_2, &adccfg);
	
	// All four fields are written back to the disabled values because the structure still holds
	// the trigger 2 settings. Without this, trigger 3 would also get the up/down mode, the W
	// counter and the count of 1234.
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_src = MPWM_ADC_TRIGGER_SOURCE_U_COUNTER;
	adccfg.reg_mode = 0;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_0, MPWM_TRGGER_ID_3, &adccfg);
	
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_src = MPWM_ADC_TRIGGER_SOURCE_U_COUNTER;
	adccfg.reg_mode = 0;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_0, MPWM_TRGGER_ID_4, &adccfg);
	
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_src = MPWM_ADC_TRIGGER_SOURCE_U_COUNTER;
	adccfg.reg_mode = 0;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_0, MPWM_TRGGER_ID_5, &adccfg);
	
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_src = MPWM_ADC_TRIGGER_SOURCE_U_COUNTER;
	adccfg.reg_mode = 0;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_0, MPWM_TRGGER_ID_6, &adccfg);
	
	// Protection input is on with the same polarity and debounce for all phases, so a single call
	// is enough here; Init_MPWM1 needs one call per phase because its settings differ.
	protcfg.enable = 1;
	protcfg.polarity = 1;
	protcfg.debounce = 3;
	HAL_MPWM_SetPotectionInputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_ALL, &protcfg);
	// The reaction of the outputs is set separately from the input, one call per phase and side.
	// Only U low, the last of the six, is given 1.
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 1);
	
	// The over-voltage input is off, yet its polarity and debounce are still filled in because the
	// whole structure is passed. The debounce of 6 is independent of the 3 used for the protection
	// input.
	ovvcfg.enable = 0;
	ovvcfg.polarity = 0;
	ovvcfg.debounce = 6;
	HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_ALL, &ovvcfg);
	// W high is the only output given 1 for over-voltage, whereas for protection it was U low. The
	// two tables are independent and must be edited separately.
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 1);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	
	// Two interrupt sources are enabled in this block, the common period and the U phase period.
	// The remaining bits are written as 0 so that no stale stack value can switch a source on.
	irqcfg.irq_en_bit.period = 1;
	irqcfg.irq_en_bit.bottom = 0;
	irqcfg.irq_en_bit.u_period = 1;
	irqcfg.irq_en_bit.w_period = 0;
	irqcfg.irq_en_bit.v_period = 0;
	irqcfg.irq_en_bit.u_bottom = 0;
	irqcfg.irq_en_bit.w_bottom = 0;
	irqcfg.irq_en_bit.v_bottom = 0;
	irqcfg.irq_en_bit.uh_duty = 0;
	irqcfg.irq_en_bit.vh_duty = 0;
	irqcfg.irq_en_bit.wh_duty = 0;
	irqcfg.irq_en_bit.ul_duty = 0;
	irqcfg.irq_en_bit.vl_duty = 0;
	irqcfg.irq_en_bit.wl_duty = 0;
	// The six trigger interrupts are off, including the one for trigger 2, so enabling an ADC
	// trigger above does not by itself request an interrupt here.
	irqcfg.irq_en_bit.atr_1 = 0;
	irqcfg.irq_en_bit.atr_2 = 0;
	irqcfg.irq_en_bit.atr_3 = 0;
	irqcfg.irq_en_bit.atr_4 = 0;
	irqcfg.irq_en_bit.atr_5 = 0;
	irqcfg.irq_en_bit.atr_6 = 0;
	irqcfg.irq_en_bit.protect = 0;
	irqcfg.irq_en_bit.overvoltage = 0;
	// The enable bits take effect through this call only; assigning them above changes just the
	// local union.
	HAL_MPWM_SetIRQConfig(MPWM_ID_0, &irqcfg);
	
	
	// The start follows the interrupt, trigger and protection settings, so the counters do not run
	// with a half-finished configuration.
	HAL_MPWM_Start(MPWM_ID_0, MPWM_PHASE_TYPE_ALL);	// PWM Start
}

// Init_MPWM0 registers no callback, so period interrupt work belongs in this externally visible
// handler.
void MPWM0_IRQHandler(void)
{
	//TO DO: Add your code from here.
}

//------------------------------------------------------
void Init_MPWM1(void)
{
	struct mpwm_cfg cfg;
	struct mpwm_dt_cfg dtcfg;
	union  mpwm_irq_cfg irqcfg;
	struct mpwm_adc_tr_cfg adccfg;
	struct mpwm_input_prot_cfg protcfg;
	struct mpwm_input_ovv_cfg ovvcfg;
	
	// MPWM1 runs in individual mode with an up/down counter, unlike MPWM0, and its protection and
	// over-voltage inputs are set for W, V and U one at a time.
	cfg.mode = MPWM_MODE_INDIVIDUAL;
	cfg.chan_mode = MPWM_CHAN_MODE_2CH_SYMMETRIC;
	cfg.counter_mode = MPWM_COUNTER_MODE_UPDOWN;
	cfg.clk_sel = MPWM_CLK_SEL_LSI;
	cfg.clk_div = 0;
	HAL_MPWM_Init(MPWM_ID_1, &cfg, NULL, NULL);
	
	// The period and the six duties below are all 0, so this unit has no waveform timing until
	// other values are set.
	HAL_MPWM_SetPeriod(MPWM_ID_1, MPWM_PHASE_TYPE_ALL, 0);
	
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
	
	
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	// deadtime not use, pshort use
	dtcfg.enable = 0;
	dtcfg.short_circuit_protect_en = 0;
	dtcfg.mode = MPWM_DEAD_TIME_MODE_LH_TL;
	dtcfg.clk = MPWM_DEAD_TIME_CLK_PWM_DIV_2;
	dtcfg.dead_time = 0;
	HAL_MPWM_SetDeadTimeConfig(MPWM_ID_1, MPWM_PHASE_TYPE_ALL, &dtcfg);
	
	// All six triggers are disabled on this unit and get identical values. The fields are still
	// rewritten before each call, so one trigger can be changed without affecting those after it.
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_src = MPWM_ADC_TRIGGER_SOURCE_U_COUNTER;
	adccfg.reg_mode = 0;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_1, MPWM_TRGGER_ID_1, &adccfg);
	
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_src = MPWM_ADC_TRIGGER_SOURCE_U_COUNTER;
	adccfg.reg_mode = 0;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_1, MPWM_TRGGER_ID_2, &adccfg);
	
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_src = MPWM_ADC_TRIGGER_SOURCE_U_COUNTER;
	adccfg.reg_mode = 0;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_1, MPWM_TRGGER_ID_3, &adccfg);
	
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_src = MPWM_ADC_TRIGGER_SOURCE_U_COUNTER;
	adccfg.reg_mode = 0;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_1, MPWM_TRGGER_ID_4, &adccfg);
	
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_src = MPWM_ADC_TRIGGER_SOURCE_U_COUNTER;
	adccfg.reg_mode = 0;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_1, MPWM_TRGGER_ID_5, &adccfg);
	
	adccfg.mode = MPWM_ADC_TRIGGER_MODE_DISABLE;
	adccfg.tr_src = MPWM_ADC_TRIGGER_SOURCE_U_COUNTER;
	adccfg.reg_mode = 0;
	adccfg.tr_count = 0;
	HAL_MPWM_SetADCTriggerConfig(MPWM_ID_1, MPWM_TRGGER_ID_6, &adccfg);
	
	// Only phase W has its protection input enabled. The structure is then refilled for V and U,
	// and the enable flag must go back to 0 or those phases would inherit it.
	protcfg.enable = 1;
	protcfg.polarity = 0;
	protcfg.debounce = 0;
	HAL_MPWM_SetPotectionInputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_W, &protcfg);
	protcfg.enable = 0;
	protcfg.polarity = 0;
	protcfg.debounce = 0;
	HAL_MPWM_SetPotectionInputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_V, &protcfg);
	protcfg.enable = 0;
	protcfg.polarity = 0;
	protcfg.debounce = 0;
	HAL_MPWM_SetPotectionInputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_U, &protcfg);
	// These six calls give 0 for every phase and side, so the enabled W input has no output set to
	// 1 as it has on MPWM0.
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	
	ovvcfg.enable = 0;
	ovvcfg.polarity = 0;
	ovvcfg.debounce = 0;
	HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_W, &ovvcfg);
	// V differs from W and U only in its polarity of 1. The input is disabled for all three
	// phases, so this value is stored configuration rather than an active input.
	ovvcfg.enable = 0;
	ovvcfg.polarity = 1;
	ovvcfg.debounce = 0;
	HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_V, &ovvcfg);
	ovvcfg.enable = 0;
	// Polarity returns to 0 here because the structure still carries the 1 written for V.
	ovvcfg.polarity = 0;
	ovvcfg.debounce = 0;
	HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_U, &ovvcfg);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	
	// Every source is off for this unit. The zeros are still needed, since the union starts with
	// indeterminate contents and is passed whole.
	irqcfg.irq_en_bit.period = 0;
	irqcfg.irq_en_bit.bottom = 0;
	irqcfg.irq_en_bit.u_period = 0;
	irqcfg.irq_en_bit.w_period = 0;
	irqcfg.irq_en_bit.v_period = 0;
	irqcfg.irq_en_bit.u_bottom = 0;
	irqcfg.irq_en_bit.w_bottom = 0;
	irqcfg.irq_en_bit.v_bottom = 0;
	irqcfg.irq_en_bit.uh_duty = 0;
	irqcfg.irq_en_bit.vh_duty = 0;
	irqcfg.irq_en_bit.wh_duty = 0;
	irqcfg.irq_en_bit.ul_duty = 0;
	irqcfg.irq_en_bit.vl_duty = 0;
	irqcfg.irq_en_bit.wl_duty = 0;
	irqcfg.irq_en_bit.atr_1 = 0;
	irqcfg.irq_en_bit.atr_2 = 0;
	irqcfg.irq_en_bit.atr_3 = 0;
	irqcfg.irq_en_bit.atr_4 = 0;
	irqcfg.irq_en_bit.atr_5 = 0;
	irqcfg.irq_en_bit.atr_6 = 0;
	irqcfg.irq_en_bit.protect = 0;
	irqcfg.irq_en_bit.overvoltage = 0;
	// The routine ends here without a start call, so MPWM1 is left configured but not started,
	// while Init_MPWM0 starts its own unit.
	HAL_MPWM_SetIRQConfig(MPWM_ID_1, &irqcfg);
	
	
}

