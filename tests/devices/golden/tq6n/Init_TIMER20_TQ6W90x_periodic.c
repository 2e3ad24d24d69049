/* Starts TIMER20 as a free-running periodic timer on the XSOSC clock, without enabling an
   interrupt. */
void Init_TIMER20(void)
{
	TIMER2n_PERIODICCFG_Type TIMER2n_Config;
	
	memset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));
	TIMER2n_Config.CkSel = TIMER2n_INTERNAL_CLK;
	TIMER2n_Config.Prescaler = 1 - 1;
	/* With a prescaler value of 0 (divide by 1), 32768 counts last one second on a 32.768 kHz
	   crystal. */
	TIMER2n_Config.ADR = 32768;
	TIMER2n_Config.StartLevel = TIMER2n_START_HIGH;
	TIMER2n_Config.TCLK_SEL = TIMER2n_XSOSC_CLK;
	HAL_TIMER2n_ClearStatus((TIMER2n_Type *)TIMER20, TIMER2n_CR_CAPTURE_FLAG);
	HAL_TIMER2n_Init((TIMER2n_Type *)TIMER20, TIMER2n_PERIODIC_MODE, &TIMER2n_Config);
	HAL_TIMER2n_ClearCounter((TIMER2n_Type *)TIMER20);
	HAL_TIMER2n_Cmd((TIMER2n_Type *)TIMER20, ENABLE);
}

