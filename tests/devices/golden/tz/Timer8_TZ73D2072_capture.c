//------------------------------------------------------
void Init_TIMER8(void)
{
	TIMER_CAPTURECFG_Type T_cfg;
	
	T_cfg.CkSel = EXT;
	T_cfg.Prescaler = 2 - 1;
	T_cfg.ClrMode = FALLING_EGDE;
	T_cfg.AdcTrgEn = ENABLE;
	HAL_TIMER_Init(T8, CAPTURE_MODE, &T_cfg);
	HAL_TIMER_ClearCounter(T8);
	
	HAL_TIMER_ConfigInterrupt(T8, TIMER_INTCFG_MBIE, ENABLE);
	HAL_TIMER_ConfigInterrupt(T8, TIMER_INTCFG_OVIE, ENABLE);
	HAL_TIMER_Cmd(T8, ENABLE);	// timer start
	
	NVIC_SetPriority(TIMER8_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(TIMER8_IRQn);
}

void TIMER8_IRQHandler(void)
{
	uint32_t status;
	status = HAL_TIMER_GetStatus(T8);
	if (status & TIMER_SR_OVF) {	// GRB match flag check
		//TO DO: Add your code from here.
		
	}
	if (status & TIMER_SR_MFA) {	// GRB match flag check
		//TO DO: Add your code from here.
		
	}
	if (status & TIMER_SR_MFB) {	// GRB match flag check
		//TO DO: Add your code from here.
		
	}
	HAL_TIMER_ClearStatus(T8, status);		// timer8 status clear
}

