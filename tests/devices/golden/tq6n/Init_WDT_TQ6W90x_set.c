void Init_WDT(void)
{
	// Interval 107374182.400(ms)
	WDT_CFG_Type wdtCfg;
	
	HAL_SCU_Peripheral_EnableClock2(PPCLKEN2_WDTCLKE, PPxCLKE_Enable);
	HAL_SCU_Peripheral_ClockSelection(PPCLKSR_WDTCLK, WDTCLK_WDTRC);
	
	wdtCfg.wdtResetEn = DISABLE;
	wdtCfg.wdtClkDiv = WDT_DIV_256;
	wdtCfg.wdtTmrConst = 0xFFFFFF;
	wdtCfg.wdtWTmrConst = 0xFFFFFF;
	HAL_WDT_Init(&wdtCfg);
	
	HAL_WDT_ConfigInterrupt(WDT_INTCFG_UNFIEN, ENABLE);
	HAL_WDT_ConfigInterrupt(WDT_INTCFG_WINMIEN, ENABLE);
	NVIC_SetPriority(WDT_IRQn, 3);
	NVIC_EnableIRQ(WDT_IRQn);
	HAL_INT_EInt_MaskDisable(MSK_WDT);
	HAL_WDT_Start(ENABLE);
}

void WDT_Handler(void)
{
	int32_t status;
	
	status = HAL_WDT_GetStatus();
	if ( status & 0x01 )     // Match Interrupt
	{
		//TO DO: Add your code from here.
		
		HAL_WDT_ClearStatus( 1 );
	}
	if ( status & 0x02 )     // Window Interrupt
	{
		//TO DO: Add your code from here.
		
		HAL_WDT_ClearStatus( 2 );
		HAL_WDT_ReloadTimeCounter();
	}
}

