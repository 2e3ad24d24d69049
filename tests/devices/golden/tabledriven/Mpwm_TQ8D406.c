//------------------------------------------------------
void Init_MPWM0(void)
{
	// This block-scope declaration makes the handler's name known before its definition further
	// down. The handler has external linkage, so its name must stay unique in the program and its
	// signature must match the definition.
	void app_mpwm0_irq_handler(uint32_t event, void* context);

	// Local and uninitialised, so each field handed to the HAL needs an assignment first.
	struct mpwm_cfg cfg;
	struct mpwm_input_prot_cfg prot_cfg;
	struct mpwm_input_ovv_cfg ovv_cfg;
	
	/* MPWM0 Initialization */
	cfg.mode = MPWM_MODE_MOTOR;
	// This unit runs in motor mode, with one period and one start call for all three phases, while
	// MPWM1 below runs its phases individually.
	cfg.chan_mode = MPWM_CHAN_MODE_2CH_SYMMETRIC;
	cfg.counter_mode = MPWM_COUNTER_MODE_UP;
	cfg.clk_sel = MPWM_CLK_SEL_LSI;
	cfg.clk_div = 0;
	// Comes before all other calls for this unit. The handler is registered once here; the
	// protection and over-voltage calls below take a phase in place of a callback.
	HAL_MPWM_Init(MPWM_ID_0, &cfg, app_mpwm0_irq_handler, NULL);
	
	/* MPWM0 setting period and duties */
	HAL_MPWM_SetPeriod(MPWM_ID_0, MPWM_PHASE_TYPE_ALL, 0);		// Period = 4.000us
	// High and low side duties are set separately for each phase, in the same count units as the
	// period above. All are zero for this unit.
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0); 
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	/* MPWM0 output level during disabled */
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	/* MPWM0 Starting output level */
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	// These levels are independent of the disabled levels above, so an output whose polarity
	// changes needs both groups edited.
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	/* Protection configuration */
	prot_cfg.enable = 0;
	prot_cfg.polarity = 0;
	prot_cfg.debounce = 0;
	// Protection is configured per phase here, so one structure is filled and passed three times,
	// for U, V and W.
	HAL_MPWM_SetPotectionInputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_U, &prot_cfg);
	prot_cfg.enable = 0;
	prot_cfg.polarity = 0;
	prot_cfg.debounce = 0;
	HAL_MPWM_SetPotectionInputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_V, &prot_cfg);
	prot_cfg.enable = 0;
	prot_cfg.polarity = 0;
	prot_cfg.debounce = 0;
	HAL_MPWM_SetPotectionInputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_W, &prot_cfg);
	
	/* Protection output configuration */
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	// The response of each output is set apart from the input setup above, so a phase's input
	// settings and its output settings can be changed independently.
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	/* Overvoltage configuration */
	ovv_cfg.enable = 0;
	ovv_cfg.polarity = 0;
	ovv_cfg.debounce = 0;
	// Over-voltage follows the same pattern as protection, with its own structure type and one
	// call per phase. All three phases have it disabled.
	HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_U, &ovv_cfg);
	ovv_cfg.enable = 0;
	ovv_cfg.polarity = 0;
	ovv_cfg.debounce = 0;
	HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_V, &ovv_cfg);
	ovv_cfg.enable = 0;
	ovv_cfg.polarity = 0;
	ovv_cfg.debounce = 0;
	HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_W, &ovv_cfg);
	
	/* Protection output configuration */
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	// These calls set the over-voltage response, separate from the protection response set
	// earlier. Keep the function name spelled as it stands, since it has to match the HAL's
	// declaration.
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	/* Interrupt configuration */
	struct mpwm_irq_cfg irq_cfg;
	irq_cfg.irq_en_bit.bottom = 1;
	HAL_MPWM_SetIRQConfig(MPWM_ID_0, &irq_cfg);
	HAL_MPWM_SetIRQinterval(MPWM_ID_0, MPWM_PHASE_TYPE_ALL, 0);
	
	
	/* Start MPWM0 */
	HAL_MPWM_Start(MPWM_ID_0, MPWM_PHASE_TYPE_ALL);
}

// Sorts MPWM0 events by bit. The tests are separate if statements rather than an else-if chain, so
// one call can run several branches: with the U and V bits both set, both phase branches run, U
// first. Protection and over-voltage are tested before the phases.
void app_mpwm0_irq_handler(uint32_t event, void *context)
{
	/* MPWM0 protection event */
	if (event & MPWM_IRQ_EVENT_TYPE_PROT)
	{
		//TO DO: Add your code here.
	}
	/* MPWM0 overvoltage event */
	if (event & MPWM_IRQ_EVENT_TYPE_OVV)
	{
		//TO DO: Add your code here.
	}
	/* MPWM0 phase-U event */
	if (event & MPWM_IRQ_EVENT_TYPE_U)
	{
		//TO DO: Add your code here.
	}
	/* MPWM0 phase-V event */
	if (event & MPWM_IRQ_EVENT_TYPE_V)
	{
		//TO DO: Add your code here.
	}
	/* MPWM0 phase-W event */
	if (event & MPWM_IRQ_EVENT_TYPE_W)
	{
		//TO DO: Add your code here.
	}
}
//------------------------------------------------------
void Init_MPWM1(void)
{
	// Declared inside the function for the same reason as in Init_MPWM0: its address is needed
	// before the definition appears.
	void app_mpwm1_irq_handler(uint32_t event, void* context);

	struct mpwm_cfg cfg;
	struct mpwm_input_prot_cfg prot_cfg;
	struct mpwm_input_ovv_cfg ovv_cfg;
	// MPWM1 also configures dead time, which the MPWM0 routine does not do.
	struct mpwm_dt_cfg dt_cfg;
	
	/* MPWM1 Initialization */
	cfg.mode = MPWM_MODE_INDIVIDUAL;
	// Individual mode with one asymmetric channel and an up-down counter differs from MPWM0 in
	// every mode field, so code written for one unit's counting should not be assumed to fit the
	// other.
	cfg.chan_mode = MPWM_CHAN_MODE_1CH_ASYMMETRIC;
	cfg.counter_mode = MPWM_COUNTER_MODE_UPDOWN;
	// The clock source is the PLL, while MPWM0 uses LSI. Changing the source or the divider
	// changes the real time behind the period, duty and dead-time counts.
	cfg.clk_sel = MPWM_CLK_SEL_PLL;
	cfg.clk_div = 3;
	HAL_MPWM_Init(MPWM_ID_1, &cfg, app_mpwm1_irq_handler, NULL);
	
	/* MPWM1 setting period and duties */
	HAL_MPWM_SetPeriod(MPWM_ID_1, MPWM_PHASE_TYPE_ALL, 999);		// Period = 125.125us
	// 100 against the period value of 999 is about 10 percent.
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 100); 
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	// 200 against 999 is about 20 percent, on the low side of V. Although the phases run
	// individually, the period was set for all of them, so these ratios share one base.
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 200);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	/* MPWM1 output level during disabled */
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 1);
	// U high side, set just above, is the one output resting at 1 while disabled; the five from
	// here on rest at 0.
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	/* MPWM1 Starting output level */
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	// V low side is the one output that starts at 1.
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 1);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	/* MPWM1 Dead-time configuration */
	dt_cfg.enable = 1;
	// Short-circuit protection is switched on together with dead time, by its own field.
	dt_cfg.short_circuit_protect_en = 1;
	dt_cfg.mode = MPWM_DEAD_TIME_MODE_TH_LL;
	dt_cfg.clk = MPWM_DEAD_TIME_CLK_PWM_DIV_8;
	// There is a single count, with no separate values for high and low side. In ticks of the PWM
	// clock divided by 8, 40 comes to 320 PWM clocks.
	dt_cfg.dead_time = 40;
	// Applied to all phases at once, so a phase that needs a different dead time would need its
	// own call.
	HAL_MPWM_SetDeadTimeConfig(MPWM_ID_1, MPWM_PHASE_TYPE_ALL, &dt_cfg);
	
	/* Protection configuration */
	prot_cfg.enable = 0;
	prot_cfg.polarity = 0;
	prot_cfg.debounce = 0;
	HAL_MPWM_SetPotectionInputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_U, &prot_cfg);
	// Phase V is the one phase with protection enabled, with polarity 1 and a debounce of 5.
	prot_cfg.enable = 1;
	prot_cfg.polarity = 1;
	prot_cfg.debounce = 5;
	HAL_MPWM_SetPotectionInputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_V, &prot_cfg);
	// The structure still holds the values for V at this point. Without these three assignments W
	// would also be enabled, with polarity 1 and debounce 5.
	prot_cfg.enable = 0;
	prot_cfg.polarity = 0;
	prot_cfg.debounce = 0;
	HAL_MPWM_SetPotectionInputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_W, &prot_cfg);
	
	/* Protection output configuration */
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	// W high side is the one output given 1 in the protection response.
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 1);
	HAL_MPWM_SetProtectionOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	/* Overvoltage configuration */
	ovv_cfg.enable = 0;
	ovv_cfg.polarity = 0;
	ovv_cfg.debounce = 0;
	// Over-voltage input is off for U, and the V and W blocks below repeat the same values, so
	// each phase can be edited alone.
	HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_U, &ovv_cfg);
	ovv_cfg.enable = 0;
	ovv_cfg.polarity = 0;
	ovv_cfg.debounce = 0;
	HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_V, &ovv_cfg);
	ovv_cfg.enable = 0;
	ovv_cfg.polarity = 0;
	ovv_cfg.debounce = 0;
	HAL_MPWM_SetOverVoltageInputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_W, &ovv_cfg);
	
	/* Protection output configuration */
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	// W low side is the one output given 1 in the over-voltage response, while the protection
	// response has its 1 on the high side of W.
	HAL_PMWM_SetOverVolatgeOutputConfig(MPWM_ID_1, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 1);
	
	/* Interrupt configuration */
	struct mpwm_irq_cfg irq_cfg;
	irq_cfg.irq_en_bit.period = 1;
	irq_cfg.irq_en_bit.atr_3 = 1;
	irq_cfg.irq_en_bit.overvoltage = 1;
	HAL_MPWM_SetIRQConfig(MPWM_ID_1, &irq_cfg);
	// The interval argument is 3 for all phases here, against 0 for MPWM0.
	HAL_MPWM_SetIRQinterval(MPWM_ID_1, MPWM_PHASE_TYPE_ALL, 3);
	
	
	/* Individual start PHASE U */
	HAL_MPWM_Start(MPWM_ID_1, MPWM_PHASE_TYPE_U);
	/* Individual start PHASE V */
	HAL_MPWM_Start(MPWM_ID_1, MPWM_PHASE_TYPE_V);
	/* Individual start PHASE W */
	HAL_MPWM_Start(MPWM_ID_1, MPWM_PHASE_TYPE_W);
}

// Works like the MPWM0 handler: each bit is tested on its own, so a single call carrying
// protection and phase-W bits runs both branches, protection first. A return added in an early
// branch would skip the later tests.
void app_mpwm1_irq_handler(uint32_t event, void *context)
{
	/* MPWM1 protection event */
	if (event & MPWM_IRQ_EVENT_TYPE_PROT)
	{
		//TO DO: Add your code here.
	}
	/* MPWM1 overvoltage event */
	if (event & MPWM_IRQ_EVENT_TYPE_OVV)
	{
		//TO DO: Add your code here.
	}
	/* MPWM1 phase-U event */
	if (event & MPWM_IRQ_EVENT_TYPE_U)
	{
		//TO DO: Add your code here.
	}
	/* MPWM1 phase-V event */
	if (event & MPWM_IRQ_EVENT_TYPE_V)
	{
		//TO DO: Add your code here.
	}
	/* MPWM1 phase-W event */
	if (event & MPWM_IRQ_EVENT_TYPE_W)
	{
		//TO DO: Add your code here.
	}
}
