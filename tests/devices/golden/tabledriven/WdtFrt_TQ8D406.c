//------------------------------------------------------
void Init_WDT(void)
{
	void app_wdt_irq_handler(unsigned long* stacked_regs, void* context);

	struct wdt_cfg cfg;

	/* Initialize Watchdog */
	cfg.clk_src = WDT_CLK_SRC_PCLK;
	cfg.clk_div = WDT_CLK_DIV_4;
	cfg.mode = WDT_MODE_IRQ;
	cfg.irq_prio = 6;
	HAL_WDT_Init(&cfg, app_wdt_irq_handler, NULL);
	
	/* Start Watchdog: e.g. 5 seconds */
	HAL_WDT_Start(40000); 
}

void app_wdt_irq_handler(unsigned long* stacked_regs, void* context)
{
		/* feed the Watchdog */
		HAL_WDT_Feed();
}

//------------------------------------------------------
void Init_FRT(void)
{
	void app_frt_irq_handler(uint32_t event, void *context);

	/* FRT configuration */
	struct frt_cfg cfg;

	/* Initialize the FRT with the configuration */
	cfg.mode = FRT_MODE_MATCH;
	cfg.run_type = FRT_RUN_INTERRUPT;
	cfg.irq_prio = 3;
	HAL_FRT_Init(FRT_ID_0, &cfg, app_frt_irq_handler, NULL);
	
	/* Set the FRT clock */
	HAL_FRT_SetClock(FRT_ID_0, FRT_MCCR_CSEL_MCLK, 16);	
	/* Set the FRT match counter to a desired value */
	HAL_FRT_SetMatchCounter(FRT_ID_0, -2147483648);
	
	/* Enable the FRT */
	HAL_FRT_Start(FRT_ID_0);
}

void app_frt_irq_handler(uint32_t event, void *context)
{
	if (event == FRT_EVENT_MATCH)
	{
		/* In match mode, match interrupt occurs */
	}
	else if (event == FRT_EVENT_OVERFLOW)
	{
		/* In free run mode, overflow interrupt occurs */
	}
}

