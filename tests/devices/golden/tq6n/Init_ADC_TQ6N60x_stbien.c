// Configures the ADC for sequential conversions on a rising ADTRG edge, with STB as the enabled
// interrupt source.
void Init_ADC(void)
{
	ADC_CFG_Type ADC_Config;
	
	ADC_Config.TrgSel = ADC_CR_TRIG_ADTRG;
	ADC_Config.ExtTrgPolSel = ADC_CR_ETRGP_RisingEdge;
	ADC_Config.ConvModSel = ADC_CR_MDSEL_Sequential;
	ADC_Config.InClkDiv = 7;
	ADC_Config.SamplingClk = 10 - 2;
	HAL_ADC_Init( ADC, &ADC_Config );
	
	// Sixteen summed samples are 16 times one reading; shifting right by 4 divides by 16 and
	// restores the scale.
	HAL_ADC_OvSamplingConfig( ADC, ADC_16_OV_SAMPLING,ADC_OVSCR_OVSHT_ShiftRight4Bit );	
	HAL_ADC_ConfigInterrupt( ADC, ADC_INTCFG_EOS, DISABLE );
	HAL_ADC_ConfigInterrupt( ADC, ADC_INTCFG_EOC, DISABLE );
	HAL_ADC_ConfigInterrupt( ADC, ADC_INTCFG_OVRUN, DISABLE );
	HAL_ADC_ConfigInterrupt( ADC, ADC_INTCFG_STB, ENABLE );
	
	
	// The interrupt path opens only after the ADC sources are chosen.
	NVIC_SetPriority(ADC_IRQn, 3);
	NVIC_EnableIRQ(ADC_IRQn); 
	HAL_INT_EInt_MaskDisable(MSK_ADC);
}

void ADC_Handler( void )
{
	uint16_t    status;

	status = HAL_ADC_GetStatus(ADC);
	if (status)
	{
		HAL_ADC_ClearStatus(ADC, ADC_INT_STATUS_ALL);
		//TO DO: Add your code from here.
		
	}
}

