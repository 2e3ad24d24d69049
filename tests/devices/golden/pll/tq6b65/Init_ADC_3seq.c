//------------------------------------------------------
void Init_ADC(void)
{
	ADC_CFG_Type ADC_Config;
	
	ADC_Config.TriggerInfo = ENABLE;
	ADC_Config.ChannelInfo = DISABLE;
	ADC_Config.Dma = DISABLE;
	ADC_Config.Restart = ENABLE;
	ADC_Config.Mode = ADC_MODE_BURST;
	ADC_Config.TriggerSelection = ADC_TRIGGER_SEL_TIMER1n;
	ADC_Config.SamplingTime = 5;
	ADC_Config.SequenceCounter = ADC_SEQ_NUM_3;
	
	ADC_Config.ExternalClock = DISABLE;
	ADC_Config.InternalClockDivider = 4;
	
	HAL_ADC_Init(ADC, &ADC_Config);
	
	HAL_ADC_ConfigureOneTrigger(ADC, ADC_SEQUENCE_0, ADC_TRIGGER_SOURCE_1); 
	HAL_ADC_ConfigureOneTrigger(ADC, ADC_SEQUENCE_1, ADC_TRIGGER_SOURCE_15); 
	HAL_ADC_ConfigureOneTrigger(ADC, ADC_SEQUENCE_2, ADC_TRIGGER_SOURCE_0); 
	
	HAL_ADC_ConfigureOneSequence(ADC, ADC_SEQUENCE_0, ADC_CHANNEL_3);
	HAL_ADC_ConfigureOneSequence(ADC, ADC_SEQUENCE_1, ADC_CHANNEL_9);
	HAL_ADC_ConfigureOneSequence(ADC, ADC_SEQUENCE_2, ADC_CHANNEL_17);
	
}

void ADC_IRQHandler(void)
{
	uint32_t status; // check interrupt flag
	
	status = HAL_ADC_GetStatus(ADC);
	HAL_ADC_ClearStatus(ADC, (ADC_STATUS_Type)status);
	
	// Check ADC IRQ Flags
	if (status & ADC_STATUS_SINGLE_INT)
	{
		//ADC_IRQ_SingleConversion_Callback();
		//TO DO: Add your code from here.
	}
	if (status & ADC_STATUS_SEQUENCE_INT)
	{
		//ADC_IRQ_SequentialConversion_Callback();
		//TO DO: Add your code from here.
	}
	if (status & ADC_STATUS_TRIGGER_INT)
	{
		//TO DO: Add your code from here.
	}
	if (status & ADC_STATUS_DMA_DONE)
	{
		//TO DO: Add your code from here.
	}
}

