// Runs TIMER21 in capture mode, clearing on both edges, with the clock divided by 4. Stale capture
// status is dropped before the setup, and the counter is cleared before the start.
void Init_TIMER21(void)
{
	TIMER2n_CAPTURECFG_Type TIMER2n_Config;
	
	memset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));
	TIMER2n_Config.CkSel = TIMER2n_INTERNAL_CLK;
	TIMER2n_Config.Prescaler = 4 - 1;
	TIMER2n_Config.ClrMode = TIMER2n_BOTH_EGDE;
	HAL_TIMER2n_ClearStatus((TIMER2n_Type *)TIMER21, TIMER2n_CR_CAPTURE_FLAG);
	HAL_TIMER2n_Init((TIMER2n_Type *)TIMER21, TIMER2n_CAPTURE_MODE, &TIMER2n_Config);
	
	HAL_TIMER2n_ConfigInterrupt((TIMER2n_Type *)TIMER21, TIMER2n_CR_MATCH_INTR, ENABLE);
	NVIC_SetPriority(TIMER21_IRQn, 7);
	NVIC_EnableIRQ(TIMER21_IRQn);
	HAL_INT_EInt_MaskDisable(MSK_TIMER21);
	HAL_TIMER2n_ClearCounter((TIMER2n_Type *)TIMER21);
	HAL_TIMER2n_Cmd((TIMER2n_Type *)TIMER21, ENABLE);
}

void TIMER21_Handler(void)
{
	// Both tests below use this one reading, so match and capture can be served in the same entry.
	// Each branch clears only its own flag, and an event arriving after the reading is not lost to
	// the other branch.
	TIMER2n_Type *p = (TIMER2n_Type*)TIMER21;	uint32_t status = HAL_TIMER2n_GetStatus(p);
	
	if (status & TIMER2n_CR_MATCH_FLAG)
	{
		//TO DO: Add your code from here.
		
		HAL_TIMER2n_ClearStatus(p, TIMER2n_CR_MATCH_FLAG);
	}
	if (status & TIMER2n_CR_CAPTURE_FLAG)
	{
		//TO DO: Add your code from here.
		
		HAL_TIMER2n_ClearStatus(p, TIMER2n_CR_CAPTURE_FLAG);
	}
}

