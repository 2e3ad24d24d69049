//------------------------------------------------------
void Init_WDT(void)
{
	// Interval 100.000(ms)
	WDT_CFG_Type wdt_config;
	
	wdt_config.wdtResetEn = ENABLE;
	wdt_config.wdtCountEn = ENABLE;
	wdt_config.wdtClkSel = 1;
	wdt_config.wdtPrescaler = 3;
	wdt_config.wdtTmrConst = 0x00001869;
	HAL_WDT_Configure(wdt_config);
	
	// Enable interrupt
	NVIC_SetPriority(WDT_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(WDT_IRQn);
	HAL_WDT_Start(ENABLE);
}

void WDT_IRQHandler(void)
{
	HAL_WDT_UpdateTimeOut(48000000);	// 1sec @48MHz
	
	//TO DO: Add your code from here.

}

