void Init_TIMER40(void)
{
	TIMER4n_ONESHOTCFG_Type TIMER4n_Config;
	
	TIMER4n_Config.CkSel = TIMER4n_PCLK;
	TIMER4n_Config.Prescaler = 32 - 1;
	TIMER4n_Config.ADR = 10000;
	TIMER4n_Config.BDR = 2500;
	TIMER4n_Config.OutAStartLevel = TIMER4n_OUTA_START_HIGH;
	TIMER4n_Config.OutBStartLevel = TIMER4n_OUTB_START_LOW;
	TIMER4n_Config.OutAEnable = ENABLE;
	TIMER4n_Config.OutBEnable = DISABLE;
	TIMER4n_Config.ECE = TIMER4n_RISING_EGDE;
	HAL_TIMER4n_Init((TIMER4n_Type *)TIMER40, TIMER4n_ONESHOT_MODE, &TIMER4n_Config);
	
	
	HAL_TIMER4n_ConfigInterrupt((TIMER4n_Type *)TIMER40, TIMER4n_INTCFG_PMIE, ENABLE);
	NVIC_SetPriority(TIMER40_IRQn, 3);
	NVIC_EnableIRQ(TIMER40_IRQn);
	HAL_INT_EInt_MaskDisable(MSK_TIMER40);
	TIMER4n_ClrCnt(TIMER40);
	HAL_TIMER4n_Cmd((TIMER4n_Type *)TIMER40, ENABLE);
}

void TIMER40_Handler(void)
{
	TIMER4n_Type * p = (TIMER4n_Type*)TIMER40;
	uint32_t status;

	status = p->INTFLAG;
	if (status & TIMER4n_INTFLAG_T4nAMIFLAG_Msk)
	{
		//TO DO: Add your code from here.

	}
	if (status & TIMER4n_INTFLAG_T4nBMIFLAG_Msk)
	{
		//TO DO: Add your code from here.

	}
	if (status & TIMER4n_INTFLAG_T4nPMIFLAG_Msk)
	{
		//TO DO: Add your code from here.

	}
	if (status & TIMER4n_INTFLAG_T4nBTIFLAG_Msk)
	{
		//TO DO: Add your code from here.

	}
	if (status & TIMER4n_INTFLAG_T4nCIFLAG_Msk)
	{
		//TO DO: Add your code from here.

	}
	if (status & TIMER4n_INTFLAG_T4nFRCIFLAG_Msk)
	{
		//TO DO: Add your code from here.

	}
	p->INTFLAG = 0xff;		//Clear interrupt
}

