// Runs TIMER11 in capture mode from the peripheral clock, with rising edge as the clear mode, and
// provides its interrupt handler.
void Init_TIMER11(void)
{
	TIMER1n_CAPTURECFG_Type TIMER1n_Config;
	
	memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));
	TIMER1n_Config.CkSel = TIMER1n_PCLK;
	// The field takes the divisor minus one: 39 here for a division by 40.
	TIMER1n_Config.Prescaler = 40 - 1;
	TIMER1n_Config.ADR = 500;
	TIMER1n_Config.ClrMode = TIMER1n_RISING_EGDE;
	HAL_TIMER1n_Init((TIMER1n_Type *)TIMER11, TIMER1n_CAPTURE_MODE, &TIMER1n_Config);
	// Drops a capture flag left from earlier, so that enabling the interrupt below does not fire
	// on a stale event.
	T1nCapInt_ClrFg(TIMER11);
	
	HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER11, TIMER1n_INTCFG_CIE, ENABLE);
	NVIC_SetPriority(TIMER11_IRQn, 3);
	NVIC_EnableIRQ(TIMER11_IRQn);
	HAL_INT_EInt_MaskDisable(MSK_TIMER11);
	TIMER1n_ClrCnt(TIMER11);
	HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER11, ENABLE);
}

void TIMER11_Handler(void)
{
	TIMER1n_Type *p = (TIMER1n_Type*)TIMER11;
	int32_t    status;
	
	status = T1nMaInt_GetFg(p);
	if (status == 1)
	{
		//TO DO: Add your code from here.
		
		T1nMaInt_ClrFg(p);
	}
}

