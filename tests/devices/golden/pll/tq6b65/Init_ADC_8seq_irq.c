//------------------------------------------------------
void Init_ADC(void)
{
	// The struct starts with indeterminate contents, so each field that HAL_ADC_Init reads has to
	// be assigned before that call.
	ADC_CFG_Type ADC_Config;
	
	ADC_Config.TriggerInfo = DISABLE;
	ADC_Config.ChannelInfo = ENABLE;
	ADC_Config.Dma = ENABLE;
	ADC_Config.Restart = DISABLE;
	ADC_Config.Mode = ADC_MODE_MULTI;
	ADC_Config.TriggerSelection = ADC_TRIGGER_SEL_TIMER3n;
	ADC_Config.SamplingTime = 30;
	// Eight matches the slots 0 to 7 that get a trigger and a channel below; change the count and
	// both lists together.
	ADC_Config.SequenceCounter = ADC_SEQ_NUM_8;
	
	ADC_Config.ExternalClock = ENABLE;
	ADC_Config.InternalClockDivider = 0;
	
	HAL_ADC_Init(ADC, &ADC_Config);
	
	// The leading 0 adds nothing to the mask, so this call enables just the SINGLE and DMA
	// sources.
	HAL_ADC_ConfigureInterrupt(ADC, 0 | ADC_INTERRUPT_SINGLE | ADC_INTERRUPT_DMA, ENABLE);
	
	HAL_ADC_ConfigureOneTrigger(ADC, ADC_SEQUENCE_0, ADC_TRIGGER_SOURCE_0); 
	HAL_ADC_ConfigureOneTrigger(ADC, ADC_SEQUENCE_1, ADC_TRIGGER_SOURCE_1); 
	HAL_ADC_ConfigureOneTrigger(ADC, ADC_SEQUENCE_2, ADC_TRIGGER_SOURCE_2); 
	HAL_ADC_ConfigureOneTrigger(ADC, ADC_SEQUENCE_3, ADC_TRIGGER_SOURCE_3); 
	HAL_ADC_ConfigureOneTrigger(ADC, ADC_SEQUENCE_4, ADC_TRIGGER_SOURCE_4); 
	HAL_ADC_ConfigureOneTrigger(ADC, ADC_SEQUENCE_5, ADC_TRIGGER_SOURCE_5); 
	HAL_ADC_ConfigureOneTrigger(ADC, ADC_SEQUENCE_6, ADC_TRIGGER_SOURCE_6); 
	// Breaks the pattern above: sequences 0 to 6 use the trigger source of the same number, but
	// sequence 7 uses source 15.
	HAL_ADC_ConfigureOneTrigger(ADC, ADC_SEQUENCE_7, ADC_TRIGGER_SOURCE_15); 
	
	// Each channel number is three times its sequence number, e.g. sequence 5 reads channel 15 and
	// sequence 7 reads channel 21.
	HAL_ADC_ConfigureOneSequence(ADC, ADC_SEQUENCE_0, ADC_CHANNEL_0);
	HAL_ADC_ConfigureOneSequence(ADC, ADC_SEQUENCE_1, ADC_CHANNEL_3);
	HAL_ADC_ConfigureOneSequence(ADC, ADC_SEQUENCE_2, ADC_CHANNEL_6);
	HAL_ADC_ConfigureOneSequence(ADC, ADC_SEQUENCE_3, ADC_CHANNEL_9);
	HAL_ADC_ConfigureOneSequence(ADC, ADC_SEQUENCE_4, ADC_CHANNEL_12);
	HAL_ADC_ConfigureOneSequence(ADC, ADC_SEQUENCE_5, ADC_CHANNEL_15);
	HAL_ADC_ConfigureOneSequence(ADC, ADC_SEQUENCE_6, ADC_CHANNEL_18);
	HAL_ADC_ConfigureOneSequence(ADC, ADC_SEQUENCE_7, ADC_CHANNEL_21);
	
	// Enable Interrupt for ADC channel 
	NVIC_SetPriority(ADC_IRQn, 2);
	// Enabled last, so the handler cannot run before the ADC setup and the priority are in place.
	NVIC_EnableIRQ(ADC_IRQn); 
	
	//HAL_ADC_Start(ADC);
	
}

void ADC_IRQHandler(void)
{
	uint32_t status; // check interrupt flag
	
	status = HAL_ADC_GetStatus(ADC);
	// Clears with the value just read, while the local copy keeps the flags for the tests below.
	HAL_ADC_ClearStatus(ADC, (ADC_STATUS_Type)status);
	
	// Check ADC IRQ Flags
	if (status & ADC_STATUS_SINGLE_INT)
	{
		//ADC_IRQ_SingleConversion_Callback();
		//TO DO: Add your code from here.
	}
	// Separate tests rather than else-if, because one entry can find several flags set.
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

