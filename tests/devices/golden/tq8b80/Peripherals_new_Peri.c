//------------------------------------------------------
void init_WDT(void)
{
	// Interval 0.000(ms)
	WDT_CFG_Type wdt_config;
	
	// Zeroing the structure first means a member not assigned below reaches WDT_Configure as zero,
	// not as leftover stack data.
	memset((void*)&wdt_config, 0, sizeof(wdt_config));
	WDT_UpdateTimeOut(0x00000001);
	wdt_config.wdtInterruptEn = WDT_INTR_DISABLE;
	wdt_config.wdtResetEn = WDT_RST_DISABLE;
	wdt_config.wdtClkSel = WDT_CLK_PCLK;
	wdt_config.wdtPrescaler = 0;
	WDT_Configure(wdt_config);
	WDT_Start(WDT_START);
}

//------------------------------------------------------
void init_FRT(void)
{
	// Period : 1.000000ms, (PCLK)
	
	FRT->PRD = 0x00007CFF;
	FRT->CON = 0x00000000;
}

//------------------------------------------------------
void init_ADC(void)
{
	ADC_Type *adc;
	
	adc = ADC_Get_Object(0);
	//ADC_ConfigureGPIO(adc, channel);	// channel = 0~15
	//ADC_Set(adc, channel, 0);
	adc->MR &= ~(1 << 11);
	// Keeps bits 8 to 15 and empties the low byte, since the OR that follows can set bits but not
	// clear them. With bit 11 already dropped, 0x1A34 becomes 0x1234, then 0x1200, then 0x12FF.
	adc->MR &= 0xff00;
	adc->MR |= 0xFF;	// Set ADC clock
}

//------------------------------------------------------
void init_PWM0(void)
{
	PWMPRS_Type *pwmprs_type;
	PWM_Type *pwm_type;
	
	pwmprs_type = PWM_Get_Prescaler_Object(0);
	// The enable flag and the prescale value share PRSn, so one write sets both.
	pwmprs_type->PRSn = (PWMPRSn_CLKEN | 0x00007FFF);
	
	pwm_type = PWM_Get_Object(0);
	pwm_type->CTRL = 0x00000000;
	pwm_type->PER = 0x00000000;
	pwm_type->CMP = 0x00000000;
	// Comes last so that the channel starts with control, period and compare already written.
	PWM_Start(0);	// PWM run
}

//------------------------------------------------------
void init_PWM5(void)
{
	PWMPRS_Type *pwmprs_type;
	PWM_Type *pwm_type;
	
	pwmprs_type = PWM_Get_Prescaler_Object(5);
	pwmprs_type->PRSn = (PWMPRSn_CLKEN | 0x00007FFF);
	
	pwm_type = PWM_Get_Object(5);
	pwm_type->CTRL = 0x00000000;
	pwm_type->PER = 0x00000000;
	pwm_type->CMP = 0x00000000;
	PWM_Start(5);	// PWM run
}

//------------------------------------------------------
void init_SPI1(void)
{
	SPI_Type *SPIn = SPI1;
	
	SPIn->CR = 0x00000000;
	SPIn->BR = 0x000000FF;
	SPIn->LR = 0x00000866;
	
	// Enabled only after CR, BR and LR hold their values.
	SPI_Cmd(SPIn, ENABLE);
}

