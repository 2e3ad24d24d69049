static void ADC1_IRQ_Callback(uint32_t event, void *context);

//------------------------------------------------------
void Init_ADC1(void)
{
	struct adc_cfg cfg;
	
	
	/* ADC configuration */
	cfg.mode = ADC_MODE_SINGLE;
	cfg.sampling_time = 12;
	cfg.seq_cnt = 1;
	cfg.restart_en = 0;
	cfg.irq_prio = 3;
	
	cfg.in_clk_div = 40;
	
	HAL_ADC_Init(ADC_ID_1, &cfg, ADC1_IRQ_Callback, NULL);
	
	/* Enable DMA */
	HAL_ADC_SetDMA(ADC_ID_1, DMA_ID_9, 1);
	
	HAL_ADC_SelectTriggerMPWM(ADC_ID_1, ADC_TRIGGER_SEQUENCE_ID_0, ADC_TRIGGER_MPWM_TYPE_MPWM0, ADC_TRIGGER_MPWM_ID_PERIOD_U);
	HAL_ADC_SelectTriggerMPWM(ADC_ID_1, ADC_TRIGGER_SEQUENCE_ID_1, ADC_TRIGGER_MPWM_TYPE_MPWM0, ADC_TRIGGER_MPWM_ID_BOTTON_W);
	
	HAL_ADC_SelectChannel(ADC_ID_1, ADC_SEQUENCE_ID_0, 9);
	HAL_ADC_SelectChannel(ADC_ID_1, ADC_SEQUENCE_ID_1, 10);
	
}

static void ADC1_IRQ_Callback(uint32_t event, void *context)
{
	if (event & ADC_EVENT_SINGLE)
	{
		/* ADC single conversion event */
		//TO DO: Add your code from here.

	}

	if (event & ADC_EVENT_DMA)
	{
		/* ADC DMA conversion event*/
		//TO DO: Add your code from here.

	}
}

static void ADC2_IRQ_Callback(uint32_t event, void *context);

//------------------------------------------------------
void Init_ADC2(void)
{
	struct adc_cfg cfg;
	
	
	/* ADC configuration */
	cfg.mode = ADC_MODE_SINGLE;
	cfg.sampling_time = 0;
	cfg.seq_cnt = 0;
	cfg.restart_en = 0;
	cfg.irq_prio = 0;
	
	cfg.in_clk_div = 0;
	
	HAL_ADC_Init(ADC_ID_2, &cfg, ADC2_IRQ_Callback, NULL);
	
	
	HAL_ADC_SelectChannel(ADC_ID_2, ADC_SEQUENCE_ID_0, 0);
	
}

static void ADC2_IRQ_Callback(uint32_t event, void *context)
{
	if (event & ADC_EVENT_SINGLE)
	{
		/* ADC single conversion event */
		//TO DO: Add your code from here.

	}

	if (event & ADC_EVENT_DMA)
	{
		/* ADC DMA conversion event*/
		//TO DO: Add your code from here.

	}
}

