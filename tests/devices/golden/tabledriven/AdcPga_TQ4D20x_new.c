static void ADC0_IRQ_Callback(uint32_t event, void *context);

//------------------------------------------------------
void Init_ADC0(void)
{
	struct adc_cfg cfg;
	
	/* Set the ADC clock */
	HAL_ADC_SetClock(ADC_ID_0, ADC_MCCR_CSEL_LSI, 0);	

	
	/* ADC configuration */
	cfg.mode = ADC_MODE_SINGLE;
	cfg.sampling_time = 0;
	cfg.seq_cnt = 0;
	cfg.restart_en = 0;
	cfg.irq_prio = 0;
	
	cfg.use_clk = ADC_INTERNAL_CLK;
	cfg.in_clk_div = 0;
	
	HAL_ADC_Init(ADC_ID_0, &cfg, ADC0_IRQ_Callback, NULL);
	
	
	HAL_ADC_SelectChannel(ADC_ID_0, ADC_SEQUENCE_ID_0, 0);
	
}

static void ADC0_IRQ_Callback(uint32_t event, void *context)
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

//------------------------------------------------------
void Init_PGA0(void)
{
	struct pga_cfg cfg;
	(void)cfg;	// no amplifier enabled leaves it unused
	
	/* initialize PGA */
	 
	/* Enable PGA  */
}

