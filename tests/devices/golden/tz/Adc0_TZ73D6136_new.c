//------------------------------------------------------
void Init_ADC0(void)
{
	ADC_CFG_Type ad_config;
	
	ad_config.Mode = ADC_SINGLE_MODE;
	ad_config.UseClk = ADC_INTERNAL_CLK;
	ad_config.SampingTime = 0x00;
	ad_config.InClkDiv = 0x00;
	ad_config.DmaOpt = DISABLE;
	// The structure is passed by address, so its fields must be set before this call.
	ADC_Init(AD0, &ad_config);
}

