// Starts the watchdog from WDTRC with its reset disabled. The 0.200 ms matches (1 + 1) x 4 clocks
// at 40 kHz.
void Init_WDT(void)
{
	// Interval 0.200(ms)
	WDT_CFG_Type wdtCfg;
	
	HAL_SCU_Peripheral_EnableClock2(PPCLKEN2_WDTCLKE, PPxCLKE_Enable);
	HAL_SCU_Peripheral_ClockSelection(PPCLKSR_WDTCLK, WDTCLK_WDTRC);
	
	wdtCfg.wdtResetEn = DISABLE;
	wdtCfg.wdtClkDiv = WDT_DIV_4;
	wdtCfg.wdtTmrConst = 0x000001;
	wdtCfg.wdtWTmrConst = 0x000001;
	HAL_WDT_Init(&wdtCfg);
	
	HAL_WDT_Start(ENABLE);
}

