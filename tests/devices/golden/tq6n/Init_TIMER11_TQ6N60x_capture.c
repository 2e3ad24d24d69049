void Init_TIMER11(void)
{
	TIMER1n_CAPTURECFG_Type TIMER1_Config;
	
	memset((void*)&TIMER1_Config, 0, sizeof(TIMER1_Config));
	TIMER1_Config.CkSel = TIMER1n_PCLK;
	TIMER1_Config.Prescaler = 32 - 1;
	TIMER1_Config.ADR = 1000;
	TIMER1_Config.ECE = 1;	//Rising edge;					//TnECE
	TIMER1_Config.ClrMode = TIMER1n_RISING_EGDE;		//TnCPOL
	if (HAL_TIMER1n_Init((TIMER1n_Type *)TIMER11, TIMER1n_CAPTURE_MODE, &TIMER1_Config) != HAL_OK)
	{
		Error_Handler();
	}
	
	/* Enable Interrupt for TIMERn channel */
	HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER11, TIMER1n_INTCFG_MIE, ENABLE);
	HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER11, TIMER1n_INTCFG_CIE, DISABLE);
	
	NVIC_SetPriority(TIMER11_IRQn, 3);
	NVIC_EnableIRQ(TIMER11_IRQn);
	
	HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER11, ENABLE); // timer start & clear
}

void TIMER11_IRQHandler(void)
{
	TIMER1n_Type *p = TIMER11;	
	if (HAL_TIMER1n_GetMatchInterrupt(p))
	{
		//TO DO: Add your code from here.
		
		HAL_TIMER1n_ClearMatchInterrupt(p);
	}
	if (HAL_TIMER1n_GetCaptureInterrupt(p))
	{
		//TO DO: Add your code from here.
		
		HAL_TIMER1n_ClearCaptureInterrupt(p);
	}
}

