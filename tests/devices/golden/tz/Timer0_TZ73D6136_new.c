//------------------------------------------------------
void Init_TIMER0(void)
{
	// A local without initializer: a field left unassigned below would reach TIMER_Init with an
	// indeterminate value.
	TIMER_PERIODICCFG_Type T_cfg;
	
	T_cfg.CkSel = PCLK_2;
	T_cfg.Prescaler = 0 - 1;
	T_cfg.GRA = 0x00000000;
	T_cfg.StartLevel = START_LOW;
	T_cfg.AdcTrgEn = DISABLE;
	T_cfg.Cnt = 0;
	TIMER_Init(T0, PERIODIC_MODE, &T_cfg);
	TIMER_Cmd(T0, ENABLE);	// timer start
}

