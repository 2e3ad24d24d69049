// Generates PWM on TIMER50 from the XSOSC input with the output starting low, and provides a
// handler that serves match and capture events in turn.
void Init_TIMER50(void)
{
	TIMER5n_CFG_Type TIMER5n_Config;
	
	memset((void*)&TIMER5n_Config, 0, sizeof(TIMER5n_Config));
	memset((void*)&TIMER5n_Config, 0, sizeof(TIMER5n_Config));
	TIMER5n_Config.T5nMS = TIMER5n_CR_T5nMS_PWMMode;
	TIMER5n_Config.T5nCLK = TIMER5n_CR_T5nCLK_IntPrescaledClock;
	TIMER5n_Config.T5nECE = TIMER5n_CR_T5nECE_RisingEdge;
	TIMER5n_Config.T5nINSEL = TIMER5n_CR_T5nINSEL_XSOSC;
	TIMER5n_Config.T5nINPOL = TIMER5n_CR_T5nINPOL_BothEdge;
	TIMER5n_Config.T5nOPOL = TIMER5n_CR_T5nOPOL_StartLow;
	TIMER5n_Config.ADR = 32768;
	// BDR is a quarter of ADR (8192 of 32768), so the compare point falls 25% into the period.
	TIMER5n_Config.BDR = 8192;
	TIMER5n_Config.Prescaler = 1 - 1;
	HAL_TIMER5n_Init((TIMER5n_Type *)TIMER50, &TIMER5n_Config);
	
	
	NVIC_SetPriority(TIMER50_IRQn, 7);
	NVIC_EnableIRQ(TIMER50_IRQn);
	HAL_INT_EInt_MaskDisable(MSK_TIMER50);
	HAL_TIMER5n_Cmd((TIMER5n_Type *)TIMER50, ENABLE);
}

void TIMER50_Handler(void)
{
	TIMER5n_Type *p = (TIMER5n_Type*)TIMER50;
	uint32_t status;
	
	status = HAL_TIMER5n_GetMatchInterrupt(p);
	if (status)
	{
		//TO DO: Add your code from here.
		
		HAL_TIMER5n_ClearMatchInterrupt(p);
	}
	
	// The capture state is queried only after the match has been served, so a capture that arrives
	// during the match branch is still picked up in this entry.
	status = HAL_TIMER5n_GetCaptureInterrupt(p);
	if (status)
	{
		//TO DO: Add your code from here.
		
		HAL_TIMER5n_ClearCaptureInterrupt(p);
	}
}

