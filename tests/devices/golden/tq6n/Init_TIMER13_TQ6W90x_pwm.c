// Produces a PWM signal on TIMER13 that starts high, and provides the handler that acknowledges
// its match interrupt. The counter is cleared just before the start, so the first period begins
// from zero.
void Init_TIMER13(void)
{
	TIMER1n_PWMCFG_Type TIMER1n_Config;
	
	memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));
	TIMER1n_Config.CkSel = TIMER1n_PCLK;
	TIMER1n_Config.Prescaler = 40 - 1;
	// BDR is half of ADR (1500 of 3000), which gives about 50% duty. Scale both together to change
	// the period but keep the duty.
	TIMER1n_Config.ADR = 3000;
	TIMER1n_Config.BDR = 1500;
	TIMER1n_Config.StartLevel = TIMER1n_START_HIGH;
	HAL_TIMER1n_Init((TIMER1n_Type *)TIMER13, TIMER1n_PWM_MODE, &TIMER1n_Config);
	
	HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER13, TIMER1n_INTCFG_MIE, ENABLE);
	HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER13, TIMER1n_INTCFG_CIE, ENABLE);
	NVIC_SetPriority(TIMER13_IRQn, 3);
	NVIC_EnableIRQ(TIMER13_IRQn);
	HAL_INT_EInt_MaskDisable(MSK_TIMER13);
	TIMER1n_ClrCnt(TIMER13);
	HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER13, ENABLE);
}

void TIMER13_Handler(void)
{
	TIMER1n_Type *p = (TIMER1n_Type*)TIMER13;
	int32_t    status;
	
	status = T1nMaInt_GetFg(p);
	if (status == 1)
	{
		//TO DO: Add your code from here.
		
		T1nMaInt_ClrFg(p);
	}
}

