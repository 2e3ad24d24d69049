//------------------------------------------------------
void Init_WDT(void)
{
	struct wdt_cfg cfg;
	
	cfg.clk_src = WDT_CLK_SRC_EXTERNAL;
	cfg.clk_div = WDT_CLK_DIV_4;
	cfg.mode = WDT_MODE_RESET;
	cfg.irq_prio = 2;
	HAL_WDT_Init(&cfg, WDT_IRQ_Callback, NULL);
	
	HAL_WDT_Start(32000);
}

void WDT_IRQ_Callback(unsigned long *stacked_regs, void *context)
{
	//TO DO: Add your code from here.
}

static void FRT1_IRQ_Callback(uint32_t event, void* context);

//------------------------------------------------------
void Init_FRT1(void)
{
	/* FRT configuration */
	struct frt_cfg cfg;
	
	/* Initialize the FRT with the configuration */
	cfg.mode = FRT_MODE_MATCH;
	cfg.run_type = FRT_RUN_INTERRUPT;
	cfg.irq_prio = 3;
	HAL_FRT_Init(FRT_ID_1, &cfg, FRT1_IRQ_Callback, NULL); 
	
	/* Set the FRT clock */
	HAL_FRT_SetClock(FRT_ID_1, FRT_MCCR_CSEL_PLL, 7);	
	/* Set the FRT match counter to a desired value */
	HAL_FRT_SetMatchCounter(FRT_ID_1, 500);
	
	/* Enable the FRT */
	HAL_FRT_Start(FRT_ID_1);
	
}

static void FRT1_IRQ_Callback(uint32_t event, void* context)
{
	if (event == FRT_EVENT_MATCH)
	{
		/* In match mode, match interrupt occurs */
		//TO DO: Add your code here.

	}
	else if (event == FRT_EVENT_OVERFLOW)
	{
		/* In free run mode, overflow interrupt occurs */
		//TO DO: Add your code here.

	}
}

