static void ADC0_IRQ_Callback(enum adc_id id, uint32_t event, void *context);

//------------------------------------------------------
void Init_ADC0(void)
{
	struct adc_cfg cfg;
	struct adc_inject_cfg icfg;
	
	/* ADC configuration */
	cfg.mode = ADC_MODE_SINGLE;
	cfg.sampling_time0= 0;
	cfg.sampling_time1= 0;
	cfg.sampling_time2= 0;
	cfg.sampling_time3= 0;
	cfg.sampling_time4= 0;
	cfg.sampling_time5= 0;
	cfg.sampling_time6= 0;
	cfg.sampling_time7= 0;
	cfg.seq_cnt = 0;
	cfg.restart_en = 0;
	cfg.in_clk_div = 0;
	cfg.irq_prio = 0;
	cfg.allstart_en = ADC_EXTREQ_DISABLE;
	
	HAL_ADC_Init(ADC_ID_0, &cfg, ADC0_IRQ_Callback, NULL);
	
	/* ADC Injection configuration */
	icfg.trg_sel = ADC_TRIGGER_DISABLE;
	icfg.sampling_time = 0;
	icfg.ch_sel = 0;
	icfg.ext_start = 0;
	HAL_ADC_Inject_Init(ADC_ID_0, &icfg);
	
	
	HAL_ADC_SelectChannel(ADC_ID_0, ADC_SEQUENCE_ID_0, 0);
	
	HAL_ADC_SetIRQ(ADC_ID_0, ADC_IRQ_SINGLE, 0);
	HAL_ADC_SetIRQ(ADC_ID_0, ADC_IRQ_INJECT, 0);
	HAL_ADC_SetIRQ(ADC_ID_0, ADC_IRQ_SEQUENCE, 0);
	HAL_ADC_SetIRQ(ADC_ID_0, ADC_IRQ_TRIGGER, 0);
	HAL_ADC_SetIRQ(ADC_ID_0, ADC_IRQ_DMA, 0);
}

static void ADC0_IRQ_Callback(enum adc_id id, uint32_t event, void *context)
{
	if (event & ADC_EVENT_SINGLE)
	{
		/* ADC single conversion event */
		//TO DO: Add your code from here.
	}

	if (event & ADC_EVENT_SEQUENCE)
	{
		/* ADC sequence conversion event */
		//TO DO: Add your code from here.
	}

	if (event & ADC_EVENT_TRIGGER)
	{
		/* ADC trigger conversion event */
		//TO DO: Add your code from here.
	}

	if (event & ADC_EVENT_INJECT)
	{
		/* ADC inject conversion event */
		//TO DO: Add your code from here.
	}

	if (event & ADC_EVENT_DMA)
	{
		/* ADC DMA conversion event*/
		//TO DO: Add your code from here.
	}
}

static void ADC1_IRQ_Callback(enum adc_id id, uint32_t event, void *context);

//------------------------------------------------------
void Init_ADC1(void)
{
	struct adc_cfg cfg;
	struct adc_inject_cfg icfg;
	
	/* ADC configuration */
	cfg.mode = ADC_MODE_SINGLE;
	cfg.sampling_time0= 0;
	cfg.sampling_time1= 0;
	cfg.sampling_time2= 0;
	cfg.sampling_time3= 0;
	cfg.sampling_time4= 0;
	cfg.sampling_time5= 0;
	cfg.sampling_time6= 0;
	cfg.sampling_time7= 0;
	cfg.seq_cnt = 0;
	cfg.restart_en = 0;
	cfg.in_clk_div = 0;
	cfg.irq_prio = 0;
	cfg.allstart_en = ADC_EXTREQ_DISABLE;
	
	HAL_ADC_Init(ADC_ID_1, &cfg, ADC1_IRQ_Callback, NULL);
	
	/* ADC Injection configuration */
	icfg.trg_sel = ADC_TRIGGER_DISABLE;
	icfg.sampling_time = 0;
	icfg.ch_sel = 0;
	icfg.ext_start = 0;
	HAL_ADC_Inject_Init(ADC_ID_1, &icfg);
	
	HAL_ADC_SelectTriggerPWM(ADC_ID_1, ADC_TRIGGER_SEQUENCE_ID_0, ADC_TRIGGER_PFCP, ADC_TRIGGER_PWM_ID_BOTTOM_A);
	
	HAL_ADC_SelectChannel(ADC_ID_1, ADC_SEQUENCE_ID_0, 0);
	
	HAL_ADC_SetIRQ(ADC_ID_1, ADC_IRQ_SINGLE, 0);
	HAL_ADC_SetIRQ(ADC_ID_1, ADC_IRQ_INJECT, 0);
	HAL_ADC_SetIRQ(ADC_ID_1, ADC_IRQ_SEQUENCE, 0);
	HAL_ADC_SetIRQ(ADC_ID_1, ADC_IRQ_TRIGGER, 0);
	HAL_ADC_SetIRQ(ADC_ID_1, ADC_IRQ_DMA, 0);
}

static void ADC1_IRQ_Callback(enum adc_id id, uint32_t event, void *context)
{
	if (event & ADC_EVENT_SINGLE)
	{
		/* ADC single conversion event */
		//TO DO: Add your code from here.
	}

	if (event & ADC_EVENT_SEQUENCE)
	{
		/* ADC sequence conversion event */
		//TO DO: Add your code from here.
	}

	if (event & ADC_EVENT_TRIGGER)
	{
		/* ADC trigger conversion event */
		//TO DO: Add your code from here.
	}

	if (event & ADC_EVENT_INJECT)
	{
		/* ADC inject conversion event */
		//TO DO: Add your code from here.
	}

	if (event & ADC_EVENT_DMA)
	{
		/* ADC DMA conversion event*/
		//TO DO: Add your code from here.
	}
}

static void ADC2_IRQ_Callback(enum adc_id id, uint32_t event, void *context);

//------------------------------------------------------
void Init_ADC2(void)
{
	struct adc_cfg cfg;
	struct adc_inject_cfg icfg;
	
	/* ADC configuration */
	cfg.mode = ADC_MODE_SEQUNCE;
	cfg.sampling_time0= 2;
	cfg.sampling_time1= 0;
	cfg.sampling_time2= 0;
	cfg.sampling_time3= 0;
	cfg.sampling_time4= 0;
	cfg.sampling_time5= 0;
	cfg.sampling_time6= 0;
	cfg.sampling_time7= 15;
	cfg.seq_cnt = 2;
	cfg.restart_en = 1;
	cfg.in_clk_div = 100;
	cfg.irq_prio = 9;
	cfg.allstart_en = ADC_EXTREQ_ENABLE;
	
	HAL_ADC_Init(ADC_ID_2, &cfg, ADC2_IRQ_Callback, NULL);
	/* Enable DMA */
	HAL_ADC_SetDMA(ADC_ID_2, DMA_ID_5, 1);
	
	/* ADC Injection configuration */
	icfg.trg_sel = ADC_TRIGGER_MPWM1;
	icfg.trg_src = ADC_TRIGGER_PWM_ID_PERIOD_A;
	icfg.sampling_time = 20;
	icfg.ch_sel = 7;
	icfg.ext_start = 1;
	HAL_ADC_Inject_Init(ADC_ID_2, &icfg);
	
	HAL_ADC_SelectTriggerTimer(ADC_ID_2, ADC_TRIGGER_SEQUENCE_ID_0, ADC_TRIGGER_TIMER_ID_1);
	HAL_ADC_SelectTriggerTimer(ADC_ID_2, ADC_TRIGGER_SEQUENCE_ID_1, ADC_TRIGGER_TIMER_ID_9);
	HAL_ADC_SelectTriggerTimer(ADC_ID_2, ADC_TRIGGER_SEQUENCE_ID_2, ADC_TRIGGER_ASTART);
	
	HAL_ADC_SelectChannel(ADC_ID_2, ADC_SEQUENCE_ID_0, 3);
	HAL_ADC_SelectChannel(ADC_ID_2, ADC_SEQUENCE_ID_1, 4);
	HAL_ADC_SelectChannel(ADC_ID_2, ADC_SEQUENCE_ID_2, 11);
	
	HAL_ADC_SetIRQ(ADC_ID_2, ADC_IRQ_SINGLE, 0);
	HAL_ADC_SetIRQ(ADC_ID_2, ADC_IRQ_INJECT, 0);
	HAL_ADC_SetIRQ(ADC_ID_2, ADC_IRQ_SEQUENCE, 1);
	HAL_ADC_SetIRQ(ADC_ID_2, ADC_IRQ_TRIGGER, 0);
	HAL_ADC_SetIRQ(ADC_ID_2, ADC_IRQ_DMA, 1);
}

static void ADC2_IRQ_Callback(enum adc_id id, uint32_t event, void *context)
{
	if (event & ADC_EVENT_SINGLE)
	{
		/* ADC single conversion event */
		//TO DO: Add your code from here.
	}

	if (event & ADC_EVENT_SEQUENCE)
	{
		/* ADC sequence conversion event */
		//TO DO: Add your code from here.
	}

	if (event & ADC_EVENT_TRIGGER)
	{
		/* ADC trigger conversion event */
		//TO DO: Add your code from here.
	}

	if (event & ADC_EVENT_INJECT)
	{
		/* ADC inject conversion event */
		//TO DO: Add your code from here.
	}

	if (event & ADC_EVENT_DMA)
	{
		/* ADC DMA conversion event*/
		//TO DO: Add your code from here.
	}
}

