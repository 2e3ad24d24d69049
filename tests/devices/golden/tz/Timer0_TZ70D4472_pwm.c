//------------------------------------------------------
void Init_TIMER0(void)
{
	TIMER_PWMCFG_Type T_cfg;
	
	T_cfg.CkSel = PCLK_2;
	T_cfg.Prescaler = 4 - 1;
	// One count is 1 us by these figures: 250 counts of a 1000-count period give a 25% duty.
	T_cfg.GRA = 0x000000FA;	// duty 0.250000ms
	T_cfg.GRB = 0x000003E8;	// period 1.000000ms
	T_cfg.StartLevel = START_LOW;
	T_cfg.AdcTrgEn = DISABLE;
	T_cfg.Cnt = 0;
	HAL_TIMER_Init(T0, PWM_MODE, &T_cfg);
	HAL_TIMER_Cmd(T0, ENABLE);	// timer start
}

