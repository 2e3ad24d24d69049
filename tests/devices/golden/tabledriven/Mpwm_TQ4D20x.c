//------------------------------------------------------
void Init_MPWM0(void)
{
	// Both structures are uninitialized locals, so each field the HAL reads must be assigned
	// before the address is passed on; a field left out would hold an indeterminate value.
	struct mpwm_cfg cfg;
	struct mpwm_dt_cfg dtcfg;
	
	cfg.mode = MPWM_MODE_MOTOR;
	cfg.chan_mode = MPWM_CHAN_MODE_1CH_SYMMETRIC;
	cfg.counter_mode = MPWM_COUNTER_MODE_UP;
	cfg.clk_sel = MPWM_CLK_SEL_MCLK;
	cfg.clk_div = 0;
	// No callback or context is registered here, so MPWM0 events are not routed to a function
	// through this call.
	HAL_MPWM_Init(MPWM_ID_0, &cfg, NULL, NULL);
	
	// One call gives U, V and W the same period, and the duty values below are counts to be read
	// against this 500.
	HAL_MPWM_SetPeriod(MPWM_ID_0, MPWM_PHASE_TYPE_ALL, 500);
	
	// The level of an output while it is disabled is set for each phase and side separately; all
	// six are 0 here.
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDisabledOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	
	// Start levels are a separate setting from the disabled levels above, so changing one group
	// does not change the other.
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetStartOutputLevel(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	
	
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_U, MPWM_OUTPUT_TYPE_L, 0);
	// V high is the only output with a non-zero duty: 250 against the period of 500 is half. If
	// the period changes, this count must be scaled with it to keep the ratio.
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_H, 250);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_V, MPWM_OUTPUT_TYPE_L, 0);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_H, 0);
	HAL_MPWM_SetDuty(MPWM_ID_0, MPWM_PHASE_TYPE_W, MPWM_OUTPUT_TYPE_L, 0);
	
	// deadtime not use, pshort use
	dtcfg.enable = 1;
	dtcfg.short_circuit_protect_en = 0;
	dtcfg.mode = MPWM_DEAD_TIME_MODE_LH_TL;
	dtcfg.clk = MPWM_DEAD_TIME_CLK_PWM_DIV_2;
	// The delay is a count of the dead-time clock chosen above, so 0 asks for no ticks whatever
	// the divider.
	dtcfg.dead_time = 0;
	HAL_MPWM_SetDeadTimeConfig(MPWM_ID_0, MPWM_PHASE_TYPE_ALL, &dtcfg);
	
	
	// Starting comes last, so the counters begin with the period, levels, duties and dead time
	// already in place.
	HAL_MPWM_Start(MPWM_ID_0, MPWM_PHASE_TYPE_ALL);	// PWM Start
}

// Not passed to HAL_MPWM_Init, so it can be reached only through its external name.
void MPWM0_IRQHandler(void)
{
	//TO DO: Add your code from here.
}

//------------------------------------------------------
void Init_MPWM1(void)
{
	struct mpwm_cfg cfg;
	struct mpwm_dt_cfg dtcfg;
	
	cfg.mode = MPWM_MODE_MOTOR;
	cfg.chan_mode = MPWM_CHAN_MODE_2CH_SYMMETRIC;
	cfg.counter_mode = MPWM_COUNTER_MODE_UP;
	// MPWM1 is clocked from LSI while MPWM0 uses MCLK, so equal period counts on the two units do
	// not mean equal times.
	cfg.clk_sel = MPWM_CLK_SEL_LSI;
	cfg.clk_div = 0;
	HAL_MPWM_Init(MPWM_ID_1, &cfg, NULL, NULL);
	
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
	// This is the last step for MPWM1: unlike Init_MPWM0, the routine ends without a start call,
	// leaving the unit configured with a period and duties of 0.
	HAL_MPWM_SetDeadTimeConfig(MPWM_ID_1, MPWM_PHASE_TYPE_ALL, &dtcfg);
	
	
}

