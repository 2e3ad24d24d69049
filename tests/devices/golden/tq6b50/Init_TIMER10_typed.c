/* Sets TIMER10 to periodic mode from a zeroed configuration, then clears its counter before
   enabling it. */
void Init_TIMER10(void)
{
	TIMER1n_PERIODICCFG_Type TIMER1n_Config;
	
	memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));
	TIMER1n_Config.CkSel = TIMER1n_PCLK;
	/* Stores 39 for a divide ratio of 40. */
	TIMER1n_Config.Prescaler = 40 - 1;
	TIMER1n_Config.ADR = 1000;
	TIMER1n_Config.StartLevel = TIMER1n_START_HIGH;
	HAL_TIMER1n_Init((TIMER1n_Type *)TIMER10, TIMER1n_PERIODIC_MODE, &TIMER1n_Config);
	TIMER1n_ClrCnt(TIMER10);
	HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER10, ENABLE);
}

