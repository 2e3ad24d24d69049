//------------------------------------------------------
void Init_GPIO(void)
{
	PORT_ACCESS_EN();
	
	// GPIO-A --------------
	SCU->PER1 |= 0x00000004;
	SCU->PCER1 |= 0x00000004;
	
	PCA->MR = 0x00000021;
	PCA->CR = 0xFFFFFFFF;
	PCA->PCR = 0x00000000;
	PCA->DER = 0x00000000;
	PCA->IER = 0x00000001;
	PCA->ICR = 0x00000001;
	
	NVIC_SetPriority(GPIOAE_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(GPIOAE_IRQn);
	
	// GPIO-B --------------
	SCU->PER1 |= 0x00000008;
	SCU->PCER1 |= 0x00000008;
	
	PCB->MR = 0x00000000;
	PCB->CR = 0x0000FFFF;
	PCB->PCR = 0x00000000;
	PCB->DER = 0x00000000;
	PCB->IER = 0x00000000;
	PCB->ICR = 0x00000000;
	
	// GPIO-C --------------
	SCU->PER1 |= 0x00000001;
	SCU->PCER1 |= 0x00000001;
	
	PCC->MR = 0x07430000;
	PCC->CR = 0xFFAFFFFA;
	PCC->PCR = 0x00000C03;
	PCC->DER = 0x00000000;
	PCC->IER = 0x00001C00;
	PCC->ICR = 0x00002800;
	
	NVIC_SetPriority(GPIOCE_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(GPIOCE_IRQn);
	
	NVIC_SetPriority(GPIOCO_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(GPIOCO_IRQn);
	
	// GPIO-D --------------
	SCU->PER1 |= 0x00000002;
	SCU->PCER1 |= 0x00000002;
	
	PCD->MR = 0x000000F0;
	PCD->CR = 0x000000FF;
	PCD->PCR = 0x00000000;
	PCD->DER = 0x00000001;
	PCD->IER = 0x00000000;
	PCD->ICR = 0x00000000;
	
	//PORT_ACCESS_DIS();
}

void GPIOAE_IRQHandler(void)
{
	uint32_t    status;
	
	/* GPIOA Even pin interrupt */
	status = HAL_GPIO_GetInterruptStatus(PCA) & 0x5555;
	if (status)
	{
		//TO DO: Add your code from here.
		
		HAL_GPIO_EXTI_ClearPin(PCA, status);
	}
}

void GPIOCE_IRQHandler(void)
{
	uint32_t    status;
	
	/* GPIOC Even pin interrupt */
	status = HAL_GPIO_GetInterruptStatus(PCC) & 0x5555;
	if (status)
	{
		//TO DO: Add your code from here.
		
		HAL_GPIO_EXTI_ClearPin(PCC, status);
	}
}

void GPIOCO_IRQHandler(void)
{
	uint32_t    status;
	
	/* GPIOC Odd pin interrupt */
	status = HAL_GPIO_GetInterruptStatus(PCC) & 0xAAAA;
	if (status)
	{
		//TO DO: Add your code from here.
		
		HAL_GPIO_EXTI_ClearPin(PCC, status);
	}
}

