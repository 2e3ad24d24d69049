// Configures the ADC for single conversions triggered by ADST, with 2x oversampling and no result
// shift; the handler clears status once it is nonzero.
void Init_ADC(void)
{
	ADC_CFG_Type ADC_Config;
	
	ADC_Config.TrgSel = ADC_CR_TRIG_ADST;
	ADC_Config.ExtTrgPolSel = ADC_CR_ETRGP_Disable;
	ADC_Config.ConvModSel = ADC_CR_MDSEL_Single;
	ADC_Config.InClkDiv = 0;
	// The field takes the count less two, so 0 here means 2.
	ADC_Config.SamplingClk = 2 - 2;
	HAL_ADC_Init( ADC, &ADC_Config );
	
	HAL_ADC_OvSamplingConfig( ADC, ADC_2_OV_SAMPLING,ADC_OVSCR_OVSHT_NoShift );}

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

