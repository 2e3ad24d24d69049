//------------------------------------------------------
void Init_GPIO(void)
{
	PORT_ACCESS_EN();
	
	// GPIO-A --------------
	SCU->PER1 |= 0x00000004;
	SCU->PCER1 |= 0x00000004;
	
	PCA->MR = 0x00000100;
	PCA->CR = 0xFFFFFFFF;
	PCA->PCR = 0x00000000;
	PCA->DER = 0x00000000;
	PCA->IER = 0x00000300;
	PCA->ICR = 0x00000300;
	
	NVIC_SetPriority(GPIOAE_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(GPIOAE_IRQn);
	
	// GPIO-B --------------
	SCU->PER1 |= 0x00000008;
	SCU->PCER1 |= 0x00000008;
	
	PCB->MR = 0x00000000;
	PCB->CR = 0x0000FFFF;
	PCB->PCR = 0x00000001;
	PCB->DER = 0x00000000;
	PCB->IER = 0x00000000;
	PCB->ICR = 0x00000000;
	
	// GPIO-C --------------
	SCU->PER1 |= 0x00000001;
	SCU->PCER1 |= 0x00000001;
	
	PCC->MR = 0x0F014000;
	PCC->CR = 0xFFAFFE8A;
	PCC->PCR = 0x00000000;
	PCC->DER = 0x00000000;
	PCC->IER = 0x00000000;
	PCC->ICR = 0x00000000;
	
	// GPIO-D --------------
	SCU->PER1 |= 0x00000002;
	SCU->PCER1 |= 0x00000002;
	
	PCD->MR = 0x000000A0;
	PCD->CR = 0x000000FF;
	PCD->PCR = 0x00000000;
	PCD->DER = 0x00000000;
	PCD->IER = 0x00000034;
	PCD->ICR = 0x0000001C;
	
	NVIC_SetPriority(GPIODE_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(GPIODE_IRQn);
	
	NVIC_SetPriority(GPIODO_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(GPIODO_IRQn);
	
	//PORT_ACCESS_DIS();
}

void GPIOAE_IRQHandler(void)
{
	uint32_t    status;
	
	/* GPIOA Even pin interrupt */
	status = HAL_GPIO_EXTI_GetStatus(PCA) & 0x5555;
	if (status)
	{
		//TO DO: Add your code from here.
		
		HAL_GPIO_EXTI_ClearPin(PCA, status);
	}
}

void GPIODE_IRQHandler(void)
{
	uint32_t    status;
	
	/* GPIOD Even pin interrupt */
	status = HAL_GPIO_EXTI_GetStatus(PCD) & 0x5555;
	if (status)
	{
		//TO DO: Add your code from here.
		
		HAL_GPIO_EXTI_ClearPin(PCD, status);
	}
}

void GPIODO_IRQHandler(void)
{
	uint32_t    status;
	
	/* GPIOD Odd pin interrupt */
	status = HAL_GPIO_EXTI_GetStatus(PCD) & 0xAAAA;
	if (status)
	{
		//TO DO: Add your code from here.
		
		HAL_GPIO_EXTI_ClearPin(PCD, status);
	}
}

