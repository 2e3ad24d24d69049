//------------------------------------------------------
void Init_ADC1(void)
{
	ADC_CFG_Type ad_config;
	
	ad_config.Mode = ADC_BURST_MODE;
	ad_config.SamplingTime = 0x0A;
	ad_config.SeqCnt = 0x02;
	ad_config.RestartEn = 0;
	ad_config.TrgSel = 0x01;
	ad_config.UseClk = ADC_INTERNAL_CLK;
	ad_config.InClkDiv = 6;
	ad_config.DmaOpt = DISABLE;
	HAL_ADC_Init(AD1, &ad_config);
	HAL_ADC_TriggerlSel(AD1, 0x00000761);
	//HAL_ADC_ChannelSel(AD1, ?);	// select CH.
	HAL_ADC_ClearStatus(AD1, 0xff);
	
	// Enable interrupt(s)
	HAL_ADC_ConfigInterrupt(AD1, ADC_INTEN_SEQ, ENABLE);
	HAL_ADC_ConfigInterrupt(AD1, ADC_INTEN_DMA, ENABLE);
	NVIC_SetPriority(ADC1_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(ADC1_IRQn);
}

void ADC1_IRQHandler(void)
{
	uint16_t status;
	status = HAL_ADC_GetStatus(AD1);

	if ((status & ADC_STAT_SINGLE) == ADC_STAT_SINGLE) {	// Sequence Conversion End Interrupt Flag Check
		HAL_ADC_ClearStatus(AD1, ADC_STAT_SINGLE);
		//TO DO: Add your code from here.

	}
}

