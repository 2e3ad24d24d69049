void Init_TIMER60(void)
{
	TIMER6n_CFG_Type     TIMER6n_Config;
	
	// TIMER60 configuration
	{
		// timer match mode configuration
		{
			// init timer
			TIMER6n_Config.DR = 99;    // Period  = (DR + 1) / fT60 = 990.000ms
			HAL_TIMER6n_Init((TIMER6n_Type*)TIMER60, &TIMER6n_Config);
			HAL_TIMER6n_ConfigInterrupt((TIMER6n_Type*)TIMER60, TIMER6n_CR_T6nMIEN_Msk, ENABLE);
		 }
	
		// unmask Interrupt
		NVIC_SetPriority(RTCC_TIMER60_IRQn, 3);
		NVIC_EnableIRQ(RTCC_TIMER60_IRQn);
		HAL_INT_EInt_MaskDisable(MSK_RTCC_TIMER60);
	
		// enable timer (start counter)
		HAL_TIMER6n_Enable((TIMER6n_Type*)TIMER60);
	}
}

void TIMER60_Handler(void)
{
	TIMER6n_Type *p = (TIMER6n_Type *)TIMER60;
	
	// if Timer/Counter 6n Match Interrupt
	if ((HAL_TIMER6n_GetStatus(p) & TIMER6n_CR_T6nMIFLAG_Msk) != 0)
	{
		//TO DO: Add your code from here.
		
		// clear interrupt status flag
		HAL_TIMER6n_ClearStatus(p, TIMER6n_CR_T6nMIFLAG_Msk);
	}
}

