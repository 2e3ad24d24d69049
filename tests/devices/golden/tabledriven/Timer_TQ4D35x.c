static void TIMER0_IRQ_Callback(uint32_t event, void* context);

//------------------------------------------------------
void Init_TIMER0(void)
{
	struct timer_cfg cfg;
	
	cfg.mode = TIMER_MODE_PERIODIC;
	cfg.clk_sel = TIMER_CLK_DIV_2_PCLK;
	cfg.prescaler = 1 - 1;
	cfg.adc_trig = TIMER_ADC_TRIG_DISABLE;
	cfg.irq_prio = 0;
	
	HAL_TIMER_Init(TIMER_ID_0, &cfg, TIMER0_IRQ_Callback, NULL);		 // timer setting
	
	HAL_TIMER_SetClock(TIMER_ID_0, TIMER_CLK_DIV_2_PCLK, 1, TIMER_MCCLK_LSI, 0  ); // timer clock
	
	HAL_TIMER_SetIRQ(TIMER_ID_0, TIMER_IRQ_COUNT_MATCH, 0); 
	HAL_TIMER_SetIRQ(TIMER_ID_0, TIMER_IRQ_OVERFLOW, 0); 
	HAL_TIMER_Start(TIMER_ID_0, 0); // timer start
}

static void TIMER0_IRQ_Callback(uint32_t event, void* context)
{
	if (event & TIMER_EVENT_COUNT_MATCH)
	{
		//TO DO: Add your code here.

	}
	if (event & TIMER_EVENT_CAPTURE_GRA)
	{
		//TO DO: Add your code here.
		//HAL_TIMER_GetCaptureCount(TIMER_ID_0, &count, TIMER_CAPTURE_REG_GRA);

	}

	if (event & TIMER_EVENT_CAPTURE_GRB)
	{
		//TO DO: Add your code here.
		//HAL_TIMER_GetCaptureCount(TIMER_ID_0, &count, TIMER_CAPTURE_REG_GRB);

	}
}

static void TIMER3_IRQ_Callback(uint32_t event, void* context);

//------------------------------------------------------
void Init_TIMER3(void)
{
	struct timer_cfg cfg;
	
	cfg.mode = TIMER_MODE_PWM;
	cfg.clk_sel = TIMER_CLK_DIV_16_PCLK;
	cfg.prescaler = 8 - 1;
	cfg.adc_trig = TIMER_ADC_TRIG_ENABLE;
	cfg.irq_prio = 5;
	
	HAL_TIMER_Init(TIMER_ID_3, &cfg, TIMER3_IRQ_Callback, NULL);		 // timer setting
	
	HAL_TIMER_SetClock(TIMER_ID_3, TIMER_CLK_DIV_16_PCLK, 8, TIMER_MCCLK_HSE, 3  ); // timer clock
	
	HAL_TIMER_SetIRQ(TIMER_ID_3, TIMER_IRQ_PWM_DUTY, 1); 
	HAL_TIMER_SetIRQ(TIMER_ID_3, TIMER_IRQ_PWM_PERIOD, 1); 
	HAL_TIMER_SetIRQ(TIMER_ID_3, TIMER_IRQ_OVERFLOW, 0); 
	
	HAL_TIMER_EnableSynch(TIMER_ID_0, TIMER_ID_3, TIMER_SYNC_START_ENABLE, TIMER_SYNC_CLEAR_DISABLE, 10  ); // timer enable sync
	
	HAL_TIMER_EnableSynch(TIMER_ID_3, TIMER_ID_3, TIMER_SYNC_START_ENABLE, TIMER_SYNC_CLEAR_DISABLE, 10  ); // timer enable sync
	
	HAL_TIMER_StartPWM(TIMER_ID_3, TIMER_PWM_START_HIGH, 250, 999, 0 | TIMER_EVENT_PWM_DUTY | TIMER_EVNET_PWM_PERIOD ); // timer start
}

static void TIMER3_IRQ_Callback(uint32_t event, void* context)
{
	if (event & TIMER_EVENT_COUNT_MATCH)
	{
		//TO DO: Add your code here.

	}
	if (event & TIMER_EVENT_CAPTURE_GRA)
	{
		//TO DO: Add your code here.
		//HAL_TIMER_GetCaptureCount(TIMER_ID_0, &count, TIMER_CAPTURE_REG_GRA);

	}

	if (event & TIMER_EVENT_CAPTURE_GRB)
	{
		//TO DO: Add your code here.
		//HAL_TIMER_GetCaptureCount(TIMER_ID_0, &count, TIMER_CAPTURE_REG_GRB);

	}
}

