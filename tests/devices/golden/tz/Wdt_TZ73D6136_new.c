//------------------------------------------------------
void Init_WDT(void)
{
	// Interval 0.002(ms)
	WDT_CFG_Type wdt_config;
	
	wdt_config.wdtResetEn = DISABLE;
	wdt_config.wdtCountEn = DISABLE;
	wdt_config.wdtClkSel = 0;
	wdt_config.wdtPrescaler = 0;
	wdt_config.wdtTmrConst = 0x00000001;
	// The settings go in before the start below; this function makes no NVIC call of its own.
	WDT_Configure(wdt_config);
	WDT_Start(ENABLE);
}

