//------------------------------------------------------
void Init_TIMER8(void)
{
	TIMER_ONESHOTCFG_Type T_cfg;
	
	T_cfg.CkSel = PCLK_16;
	T_cfg.Prescaler = 1 - 1;
	T_cfg.GRA = 0x000002EE;	// delay 1.500000ms
	T_cfg.GRB = 0x000005DC;	// output 3.000000ms
	T_cfg.StartLevel = START_HIGH;
	T_cfg.AdcTrgEn = ENABLE;
	T_cfg.Cnt = 0;
	TIMER_Init(T8, ONESHOT_MODE, &T_cfg);
	
	TIMER_IntConfig(T8, TIMER_INTCFG_QERRIE, ENABLE);
	TIMER_IntConfig(T8, TIMER_INTCFG_MAIE, ENABLE);
	TIMER_Cmd(T8, ENABLE);	// timer start
	
	NVIC_SetPriority(TIMER8_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(TIMER8_IRQn);
}

void TIMER8_IRQHandler(void)
{
	uint32_t status;
	status = TIMER_GetStatus(T8);
	if (status & TIMER_SR_OVF) {	// GRB match flag check
		//TO DO: Add your code from here.
		
	}
	if (status & TIMER_SR_MFA) {	// GRB match flag check
		//TO DO: Add your code from here.
		
	}
	if (status & TIMER_SR_MFB) {	// GRB match flag check
		//TO DO: Add your code from here.
		
	}
	TIMER_ClearStatus(T8, status);		// timer8 status clear
}

