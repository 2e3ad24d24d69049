//------------------------------------------------------
void Init_ADC0(void)
{
	void app_adc0_irq_handler(uint32_t event, void* context);

	/* ADC0 configuration */
	struct adc_cfg cfg;
	
	/* Set the ADC clock */
	HAL_ADC_SetClock(ADC_ID_0, ADC_MCCR_CSEL_LSI, 8);
	
	/* Set the ADC Calibration */
	HAL_ADC_Calibration();
	
	/* Initialize the ADC with the configuration */
	cfg.mode = ADC_MODE_SINGLE;
	cfg.sampling_time = 0;
	cfg.seq_cnt = 0;
	cfg.restart_en = 0;
	cfg.use_clk = ADC_INTERNAL_CLK;		//PCLK with CLKDIV)
	cfg.in_clk_div = 0;
	cfg.irq_prio = DRIVER_PRIORITY_0;
	
	HAL_ADC_Init(ADC_ID_0, &cfg, app_adc0_irq_handler, NULL);
	
	
	/* Trigger MPWM1 setting */
	HAL_ADC_SelectTriggerMPWM(ADC_ID_0, ADC_TRIGGER_SEQUENCE_ID_0, ADC_TRIGGER_MPWM_TYPE_MPWM1, ADC_TRIGGER_MPWM_ID_ATR1);
	HAL_ADC_SelectTriggerMPWM(ADC_ID_0, ADC_TRIGGER_SEQUENCE_ID_1, ADC_TRIGGER_MPWM_TYPE_MPWM1, ADC_TRIGGER_MPWM_ID_ATR1);
	HAL_ADC_SelectTriggerMPWM(ADC_ID_0, ADC_TRIGGER_SEQUENCE_ID_2, ADC_TRIGGER_MPWM_TYPE_MPWM1, ADC_TRIGGER_MPWM_ID_PERIOD_U );
	HAL_ADC_SelectTriggerMPWM(ADC_ID_0, ADC_TRIGGER_SEQUENCE_ID_3, ADC_TRIGGER_MPWM_TYPE_MPWM1, ADC_TRIGGER_MPWM_ID_Error);
	HAL_ADC_SelectTriggerMPWM(ADC_ID_0, ADC_TRIGGER_SEQUENCE_ID_4, ADC_TRIGGER_MPWM_TYPE_MPWM1, ADC_TRIGGER_MPWM_ID_ATR1);
	HAL_ADC_SelectTriggerMPWM(ADC_ID_0, ADC_TRIGGER_SEQUENCE_ID_5, ADC_TRIGGER_MPWM_TYPE_MPWM1, ADC_TRIGGER_MPWM_ID_ATR1);
	HAL_ADC_SelectTriggerMPWM(ADC_ID_0, ADC_TRIGGER_SEQUENCE_ID_6, ADC_TRIGGER_MPWM_TYPE_MPWM1, ADC_TRIGGER_MPWM_ID_ATR1);
	HAL_ADC_SelectTriggerMPWM(ADC_ID_0, ADC_TRIGGER_SEQUENCE_ID_7, ADC_TRIGGER_MPWM_TYPE_MPWM1, ADC_TRIGGER_MPWM_ID_ATR1);
	
	/* channelSel setting */
	HAL_ADC_SelectChannel1(ADC_ID_0, 0x00000000 );	
	HAL_ADC_SelectChannel2(ADC_ID_0, 0x00000000 );	
	/* ADC sampling start example */
	//HAL_ADC_StartSingle(ADC_ID_0, adc_buffer, ADC_IO_TYPE_NON_BLOCK);
}

void app_adc0_irq_handler(uint32_t event, void *context)
{
	if (event & ADC_EVENT_SINGLE)
	{
		/* ADC single conversion event */
		//adc_irq_single_flg = 1;
	}
	
	if (event & ADC_EVENT_SEQUENCE)
	{
		/* ADC sequence conversion event */
		//adc_irq_sequence_flg = 1;
	}
	
	if (event & ADC_EVENT_TRIGGER)
	{
		/* ADC trigger event */
		//adc_irq_trigger_flg = 1;
	}
	
	if (event & ADC_EVENT_DMA)
	{
	/* ADC DMA conversion event*/
		//adc_irq_dma_flg = 1;
	}
}
//------------------------------------------------------
void Init_ADC1(void)
{
	void app_adc1_irq_handler(uint32_t event, void* context);

	/* ADC1 configuration */
	struct adc_cfg cfg;
	
	/* Set the ADC clock */
	HAL_ADC_SetClock(ADC_ID_1, ADC_MCCR_CSEL_PLL, 8);
	
	/* Set the ADC Calibration */
	HAL_ADC_Calibration();
	
	/* Initialize the ADC with the configuration */
	cfg.mode = ADC_MODE_SEQUNCE;
	cfg.sampling_time = 5;
	cfg.seq_cnt = 1;
	cfg.restart_en = 0;
	cfg.use_clk = ADC_EXTERNAL_CLK;		//MCCR Setting Clock
	cfg.in_clk_div = 3;
	cfg.irq_prio = DRIVER_PRIORITY_5;
	
	HAL_ADC_Init(ADC_ID_1, &cfg, app_adc1_irq_handler, NULL);
	
	

	/* Enable DMA */
	HAL_ADC_SetDMA(ADC_ID_1, DMA_ID_0, 1);
	
	/* Trigger Timer setting */
	HAL_ADC_SelectTriggerTimer(ADC_ID_1, ADC_TRIGGER_SEQUENCE_ID_0, ADC_TRIGGER_TIMER_ID_0);
	HAL_ADC_SelectTriggerTimer(ADC_ID_1, ADC_TRIGGER_SEQUENCE_ID_1, ADC_TRIGGER_TIMER_ID_B);
	HAL_ADC_SelectTriggerTimer(ADC_ID_1, ADC_TRIGGER_SEQUENCE_ID_2, ADC_TRIGGER_TIMER_ID_0);
	HAL_ADC_SelectTriggerTimer(ADC_ID_1, ADC_TRIGGER_SEQUENCE_ID_3, ADC_TRIGGER_TIMER_ID_0);
	HAL_ADC_SelectTriggerTimer(ADC_ID_1, ADC_TRIGGER_SEQUENCE_ID_4, ADC_TRIGGER_TIMER_ID_0);
	HAL_ADC_SelectTriggerTimer(ADC_ID_1, ADC_TRIGGER_SEQUENCE_ID_5, ADC_TRIGGER_TIMER_ID_0);
	HAL_ADC_SelectTriggerTimer(ADC_ID_1, ADC_TRIGGER_SEQUENCE_ID_6, ADC_TRIGGER_TIMER_ID_0);
	HAL_ADC_SelectTriggerTimer(ADC_ID_1, ADC_TRIGGER_SEQUENCE_ID_7, ADC_TRIGGER_TIMER_ID_0);
	
	/* channelSel setting */
	HAL_ADC_SelectChannel1(ADC_ID_1, 0x04030201 );	
	HAL_ADC_SelectChannel2(ADC_ID_1, 0x1e131211 );	
	/* ADC sampling start example */
	//HAL_ADC_StartSequence(ADC_ID_1, adc_buffer, ADC_IO_TYPE_NON_BLOCK);
}

void app_adc1_irq_handler(uint32_t event, void *context)
{
	if (event & ADC_EVENT_SINGLE)
	{
		/* ADC single conversion event */
		//adc_irq_single_flg = 1;
	}
	
	if (event & ADC_EVENT_SEQUENCE)
	{
		/* ADC sequence conversion event */
		//adc_irq_sequence_flg = 1;
	}
	
	if (event & ADC_EVENT_TRIGGER)
	{
		/* ADC trigger event */
		//adc_irq_trigger_flg = 1;
	}
	
	if (event & ADC_EVENT_DMA)
	{
	/* ADC DMA conversion event*/
		//adc_irq_dma_flg = 1;
	}
}
