//------------------------------------------------------
void Init_WDT(void)
{
	// Interval 655.360(ms)
	WDT_CFG_Type wdt_config;
	
	wdt_config.wdtResetEn = DISABLE;
	wdt_config.wdtCountEn = DISABLE;
	wdt_config.wdtClkSel = 0;
	wdt_config.wdtPrescaler = 1;
	wdt_config.wdtTmrConst = 0x0000FFFF;
	HAL_WDT_Configure(wdt_config);
	
	// Enable interrupt
	NVIC_SetPriority(WDT_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(WDT_IRQn);
	HAL_WDT_Start(ENABLE);
}

void WDT_IRQHandler(void)
{
	//TO DO: Modify your code below.
	HAL_WDT_ReloadTimeCounter(40000000);	// 1s @40MHz
	
	//TO DO: Add your code from here.

}

