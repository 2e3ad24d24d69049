//------------------------------------------------------
void init_WDT(void)
{
	// Interval 1000.000(ms)
	WDT_CFG_Type wdt_config;
	// Not zeroed like wdt_config, so its values come from the four assignments made before
	// NVIC_ConfigureInterrupt.
	NVIC_IntrConfig nvic_config;
	
	memset((void*)&wdt_config, 0, sizeof(wdt_config));
	WDT_UpdateTimeOut(0x00001FFF);
	wdt_config.wdtInterruptEn = WDT_INTR_ENABLE;
	wdt_config.wdtResetEn = WDT_RST_ENABLE;
	wdt_config.wdtClkSel = WDT_CLK_PMUPCSR;
	wdt_config.wdtPrescaler = 1;
	WDT_Configure(wdt_config);
	
	nvic_config.nIRQ_Number = WDT_IRQn;
	nvic_config.Preemption_Priority= PRIO_WDT_PREEMPTION;
	nvic_config.Subpriority= PRIO_WDT_SUBPRIORITY;
	nvic_config.IntrEnable = INTR_ENABLE;
	NVIC_ConfigureInterrupt(NVIC, &nvic_config);
	// The watchdog starts after its interrupt is set up, so the first event already finds its
	// priority and enable state in place.
	WDT_Start(WDT_START);
}

void WDT_Handler(void)
{
	//TO DO: Add your code from here.
}

//------------------------------------------------------
void init_FRT(void)
{
	// Period : 10.000000ms, (PCLK)
	uint32_t intr;
	NVIC_IntrConfig nvic_config;
	
	// 0x270F is 9999, which gives 10000 ticks when counting from zero. Over the 10 ms period each
	// tick is 1 microsecond.
	FRT->PRD = 0x0000270F;
	FRT->CON = 0x0000004E;
	
	intr = 0;
	intr |= FRTCON_FMIE;
	// Both flags are gathered in one mask, so the single call below covers the two interrupt
	// sources.
	intr |= FRTCON_FOIE;
	FRT_ConfigureInterrupt(FRT, intr, 1);
	
	nvic_config.nIRQ_Number = FRT_IRQn;
	nvic_config.Preemption_Priority= PRIO_FRT_PREEMPTION;
	nvic_config.Subpriority= PRIO_FRT_SUBPRIORITY;
	nvic_config.IntrEnable = INTR_ENABLE;
	NVIC_ConfigureInterrupt(NVIC, &nvic_config);
}

void FRT_Handler(void)
{
	//TO DO: Add your code from here.
}

//------------------------------------------------------
void init_ADC(void)
{
	ADC_Type *adc;
	NVIC_IntrConfig nvic_config;
	
	adc = ADC_Get_Object(0);
	//ADC_ConfigureGPIO(adc, channel);	// channel = 0~15
	//ADC_Set(adc, channel, 3);
	adc->MR &= 0xff00;
	// The low byte must be empty before this OR, or old divider bits would survive. For example
	// 0x12FF is masked to 0x1200 and ends as 0x121F.
	adc->MR |= 0x1F;	// Set ADC clock
	
	nvic_config.nIRQ_Number = IRQ_ADC;
	nvic_config.Preemption_Priority = PRIO_ADC_PREEMPTION;
	nvic_config.Subpriority = PRIO_ADC_SUBPRIORITY;
	nvic_config.IntrEnable = INTR_ENABLE;
	NVIC_ConfigureInterrupt(NVIC, &nvic_config);
}

void ADC_Handler(void)
{
	//TO DO: Add your code from here.
}

//------------------------------------------------------
void init_PWM0(void)
{
	PWMPRS_Type *pwmprs_type;
	PWM_Type *pwm_type;
	NVIC_IntrConfig nvic_config;
	
	pwmprs_type = PWM_Get_Prescaler_Object(0);
	pwmprs_type->PRSn = (PWMPRSn_CLKEN | 0x0000001F);
	
	pwm_type = PWM_Get_Object(0);
	pwm_type->CTRL = 0x0000010A;
	// 0x1F3 is 499 and the compare value 0x7C is 124, each one less than 500 and 125, a ratio of 4
	// to 1.
	pwm_type->PER = 0x000001F3;
	pwm_type->CMP = 0x0000007C;
	
	nvic_config.nIRQ_Number = IRQ_PWM0;
	nvic_config.Preemption_Priority= PRIO_PWM0_PREEMPTION;
	nvic_config.Subpriority= PRIO_PWM0_SUBPRIORITY;
	nvic_config.IntrEnable = INTR_ENABLE;
	NVIC_ConfigureInterrupt(NVIC, &nvic_config);
	
	// Left until the registers and the interrupt are configured, so the channel does not run with
	// half its setup.
	PWM_Start(0);	// PWM run
}

void PWM0_Handler(void)
{
	//TO DO: Add your code from here.
}

//------------------------------------------------------
void init_PWM5(void)
{
	PWMPRS_Type *pwmprs_type;
	PWM_Type *pwm_type;
	
	pwmprs_type = PWM_Get_Prescaler_Object(5);
	pwmprs_type->PRSn = (PWMPRSn_CLKEN | 0x0000000F);
	
	pwm_type = PWM_Get_Object(5);
	pwm_type->CTRL = 0x00000060;
	// 0x31 is 49 and the compare value 0x1D is 29, one less than 50 and 30, so compare is 60% of
	// the period.
	pwm_type->PER = 0x00000031;
	pwm_type->CMP = 0x0000001D;
	// Unlike channel 0, this channel is started without any NVIC setup.
	PWM_Start(5);	// PWM run
}

//------------------------------------------------------
void init_SPI1(void)
{
	SPI_Type *SPIn = SPI1;
	NVIC_IntrConfig nvic_config;
	
	SPIn->CR = 0x0000213A;
	SPIn->BR = 0x0000001F;
	SPIn->LR = 0x00007C5F;
	
	// Follows the CR, BR and LR writes, so the port is enabled with its final settings.
	SPI_Cmd(SPIn, ENABLE);
	
	nvic_config.nIRQ_Number = IRQ_SPI1;
	nvic_config.Preemption_Priority= PRIO_SPI1_PREEMPTION;
	nvic_config.Subpriority= PRIO_SPI1_SUBPRIORITY;
	nvic_config.IntrEnable = INTR_ENABLE;
	NVIC_ConfigureInterrupt(NVIC, &nvic_config);
}

void SPI1_Handler(void)
{
	//TO DO: Add your code from here.
}

