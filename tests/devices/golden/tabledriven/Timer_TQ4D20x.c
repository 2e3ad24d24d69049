static void TIMER1_IRQ_Callback(uint32_t event, void* context);

//------------------------------------------------------
void Init_TIMER1(void)
{
	struct timer_cfg cfg;
	
	cfg.mode = TIMER_MODE_CAPTURE;
	cfg.clk_sel = TIMER_CLK_DIV_64_PCLK;
	cfg.prescaler = 1024 - 1;
	cfg.adc_trig = TIMER_ADC_TRIG_DISABLE;
	cfg.irq_prio = 15;
	
	HAL_TIMER_Init(TIMER_ID_1, &cfg, TIMER1_IRQ_Callback, NULL);		 // timer setting
	
	HAL_TIMER_StartCapture(TIMER_ID_1, TIMER_CAPTURE_CLEAR_BOTH); // timer start
}

static void TIMER1_IRQ_Callback(uint32_t event, void* context)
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

static void TIMER2_IRQ_Callback(uint32_t event, void* context);

//------------------------------------------------------
void Init_TIMER2(void)
{
	struct timer_cfg cfg;
	
	cfg.mode = TIMER_MODE_PWM;
	cfg.clk_sel = TIMER_CLK_DIV_2_PCLK;
	cfg.prescaler = 1 - 1;
	cfg.adc_trig = TIMER_ADC_TRIG_DISABLE;
	cfg.irq_prio = 0;
	
	HAL_TIMER_Init(TIMER_ID_2, &cfg, TIMER2_IRQ_Callback, NULL);		 // timer setting
	
	HAL_TIMER_StartPWM(TIMER_ID_2, TIMER_PWM_START_LOW, 0, 0, 0 | TIMER_EVNET_PWM_PERIOD ); // timer start
}

static void TIMER2_IRQ_Callback(uint32_t event, void* context)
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

