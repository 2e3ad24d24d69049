// Starts the watch timer from divided MCLK and acknowledges its match interrupt in WT_Handler.
void Init_WatchTimer(void)
{
	// Interval 26843.546(ms)
	WT_CFG_Type wtCfg;
	
	// Divide MCLK
	SCUCG->SCDIVR1 &= ~SCUCG_SCDIVR1_WLDIV_Msk;
	SCUCG->SCDIVR1 |= 0 << SCUCG_SCDIVR1_WLDIV_Pos;
	
	HAL_SCU_Peripheral_EnableClock2(PPCLKEN2_WTCLKE, PPxCLKE_Enable);
	HAL_SCU_Peripheral_ClockSelection(PPCLKSR_WTCLK, WTCLK_DividedMCLK);
	wtCfg.wtClkDiv = WT_DIV_2_14_MUL_WT_DR;
	// The timer adds one to this value: 2^14 x (1023 + 1) = 16777216 clocks, which is 26843.546 ms
	// at 625 kHz.
	wtCfg.wtTmrConst = 0x3FF;
	HAL_WT_Init(&wtCfg);
	
	HAL_WT_ConfigInterrupt(ENABLE);
	NVIC_SetPriority(WT_IRQn, 3);
	NVIC_EnableIRQ(WT_IRQn);
	HAL_INT_EInt_MaskDisable(MSK_WT);
	HAL_WT_Start(ENABLE);
}

void WT_Handler(void)
{
	int32_t status;

	status = HAL_WT_GetStatus();
	if( status & 0x02 )     // Match Interrupt
	{
		//TO DO: Add your code from here.

		HAL_WT_ClearStatus();
	}
}

