//------------------------------------------------------
void Init_TIMER0(void)
{
	// Block-scope prototype that lets the handler defined below be passed to HAL_TIMER_Init.
	void app_timer0_irq_handler(uint32_t event, void *context);

	struct timer_cfg cfg;

	/* Initialize Timer */
	cfg.mode = TIMER_MODE_PERIODIC;
	cfg.clk_sel = TIMER_CLK_DIV_2_PCLK;
	// The field takes the divide ratio less one, so 0 here means divide by 1.
	cfg.prescaler = 1 - 1;
	cfg.adc_trig = TIMER_ADC_TRIG_DISABLE;
	cfg.irq_prio = DRIVER_PRIORITY_0;
	
	HAL_TIMER_Init(TIMER_ID_0, &cfg, app_timer0_irq_handler, NULL);
	
	/* Start Timer */
	HAL_TIMER_Start(TIMER_ID_0, 0);
}

void app_timer0_irq_handler(uint32_t event, void *context)
{
	if (event & TIMER_EVENT_COUNT_MATCH)
	{
		/* Timer counter match event */
	}
}
//------------------------------------------------------
void Init_TIMER5(void)
{
	void app_timer5_irq_handler(uint32_t event, void *context);

	struct timer_cfg cfg;

	/* Initialize Timer */
	cfg.mode = TIMER_MODE_PWM;
	cfg.clk_sel = TIMER_CLK_MCCR;
	// Stores 3 for a divide ratio of 4.
	cfg.prescaler = 4 - 1;
	cfg.adc_trig = TIMER_ADC_TRIG_ENABLE;
	cfg.irq_prio = DRIVER_PRIORITY_3;
	
	HAL_TIMER_Init(TIMER_ID_5, &cfg, app_timer5_irq_handler, NULL);
	// 0x02 << 14 is 0x8000, so the OR sets bit 15 and leaves the other CR1 bits as they were after
	// HAL_TIMER_Init. Both direct register writes come before the start call, so the trigger setup
	// is in place when PWM begins.
	TIMER5->CR1 |= 0x02 << 14;	//TRGPNT Trigger mode
	TIMER5->TRGPNT = 0xFF;
	
	/* Start Timer */
	HAL_TIMER_StartPWM(TIMER_ID_5, TIMER_PWM_START_LOW, 100, 65535, TIMER_PWM_EVENT_DUTY | TIMER_PWM_EVENT_PERIOD);
}

// Duty and period bits are tested independently, so one call can serve both matches.
void app_timer5_irq_handler(uint32_t event, void *context)
{
	/* PWM irq handler */
	if (event & TIMER_EVENT_PWM_DUTY)
	{
		/* PWM Duty Match event */
	
	}
	
	if (event & TIMER_EVNET_PWM_PERIOD)
	{
		/* PWM Period Match event */
	
	}
}
//------------------------------------------------------
void Init_TIMER7(void)
{
	void app_timer7_irq_handler(uint32_t event, void *context);

	struct timer_cfg cfg;

	/* Initialize Timer */
	cfg.mode = TIMER_MODE_CAPTURE;
	cfg.clk_sel = TIMER_CLK_DIV_2_PCLK;
	cfg.prescaler = 1 - 1;
	cfg.adc_trig = TIMER_ADC_TRIG_DISABLE;
	cfg.irq_prio = DRIVER_PRIORITY_0;
	
	HAL_TIMER_Init(TIMER_ID_7, &cfg, app_timer7_irq_handler, NULL);
	
	/* Start Timer */
	HAL_TIMER_StartCapture(TIMER_ID_7, TIMER_PWM_START_HIGH, 
TIMER_CAPTURE_CLEAR_FALLING
);}

void app_timer7_irq_handler(uint32_t event, void *context)
{
	// Shared by both branches and lost on return: if both flags are set, the GRB reading replaces
	// the GRA one, so use each value inside its own branch.
	uint32_t count;
	
	if (event & TIMER_EVENT_CAPTURE_GRA)
	{
		/* Timer Capture A event */
		HAL_TIMER_GetCaptureCount(TIMER_ID_7, &count, TIMER_CAPTURE_REG_GRA);
	
	}
	
	if (event & TIMER_EVENT_CAPTURE_GRB)
	{
		/* Timer Capture B event */
		HAL_TIMER_GetCaptureCount(TIMER_ID_7, &count, TIMER_CAPTURE_REG_GRB);
	
	}
}
