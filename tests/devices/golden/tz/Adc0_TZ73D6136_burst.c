//------------------------------------------------------
void Init_ADC0(void)
{
	ADC_CFG_Type ad_config;
	uint8_t BurstCh[8] = { 1, 2, 3, 0, 0, 0, 0, 0 };
	
	ad_config.Mode = ADC_BURST_MODE;
	ad_config.BurstCnt = 0x03;
	ad_config.BurstWaitEn = ENABLE;
	ad_config.BurstWait = 0x10;
	ad_config.BurstCh = BurstCh;
	ad_config.UseClk = ADC_EXTERNAL_CLK;
	ad_config.SampingTime = 0x07;
	ad_config.InClkDiv = 0x05;
	// TODO: Insert your DMA code here
	ad_config.DmaOpt = ENABLE;
	ADC_Init(AD0, &ad_config);
	
	// Enable interrupt(s)
	ADC_IntConfig(AD0, ADC_INTEN_SINGLE, ENABLE);
	ADC_IntConfig(AD0, ADC_INTEN_BURST, ENABLE);
	NVIC_SetPriority(ADC0_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(ADC0_IRQn);
}

void ADC0_IRQHandler(void)
{
	uint16_t status;
	status = ADC_GetStatus(AD0);

	if ((status & ADC_STAT_SINGLE) == ADC_STAT_SINGLE) {	// Sequence Conversion End Interrupt Flag Check
		ADC_ClearStatus(AD0, ADC_STAT_SINGLE);
		//TO DO: Add your code from here.

	}
}

