// Configures the ADC with the AVref reference and a timer trigger, then opens its interrupt path;
// the handler clears any nonzero status.
void Init_ADC(void)
{
	ADC_CFG_Type AD_config;
	
	AD_config.RefSel = REFSEL_AVref;
	AD_config.TrgSel = 3; /* ADC_TRIGGER_TIMER12 */
	AD_config.InClkDiv = 8;
	HAL_ADC_Init(ADC, &AD_config);
	
	HAL_ADC_ConfigInterrupt(ADC, ENABLE);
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
		HAL_ADC_ClearStatus(ADC);
		//TO DO: Add your code from here.

	}
}

