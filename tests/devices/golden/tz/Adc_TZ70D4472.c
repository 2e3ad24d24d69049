//------------------------------------------------------
void Init_ADC(void)
{
	ADC_CFG_Type ad_config;
	
	ad_config.Mode = ADC_SINGLE_MODE;
	ad_config.SampingTime = 0x03;
	ad_config.SeqCnt = 0x00;
	ad_config.RestartEn = 0;
	ad_config.TrgSel = 0x00;
	ad_config.UseClk = ADC_EXTERNAL_CLK;
	HAL_ADC_Init(AD, &ad_config);
	HAL_ADC_TriggerlSel(AD, 0x00000000);
	//HAL_ADC_ChannelSel(AD, ?);	// select CH.
	HAL_ADC_ClearStatus(AD, 0xff);
	
	// Enable interrupt(s)
	HAL_ADC_ConfigInterrupt(AD, ADC_INTEN_SINGLE, ENABLE);
	NVIC_SetPriority(ADC_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(ADC_IRQn);
}

void ADC0_IRQHandler(void)
{
	uint16_t status;
	status = HAL_ADC_GetStatus(AD);

	if ((status & ADC_STAT_SINGLE) == ADC_STAT_SINGLE) {	// Sequence Conversion End Interrupt Flag Check
		HAL_ADC_ClearStatus(AD, ADC_STAT_SINGLE);
		//TO DO: Add your code from here.

	}
}

