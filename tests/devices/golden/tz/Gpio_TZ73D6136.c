//------------------------------------------------------
void Init_GPIO(void)
{
	PORT_ACCESS_EN();
	
	// GPIO-A --------------
	SCU->PER1 |= 0x00000004;
	SCU->PCER1 |= 0x00000004;
	
	PCA->MR = 0x00000033;
	PCA->CR = 0xFFFFFFFF;
	PCA->PCR = 0x00000000;
	PCA->DER = 0x00000000;
	PCA->IER = 0x00000031;
	PCA->ICR = 0x00000031;
	
	NVIC_SetPriority(GPIOAE_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(GPIOAE_IRQn);
	
	// GPIO-B --------------
	SCU->PER1 |= 0x00000008;
	SCU->PCER1 |= 0x00000008;
	
	PCB->MR = 0x00000200;
	PCB->CR = 0xFFFFFFFF;
	PCB->PCR = 0x00000000;
	PCB->DER = 0x00000008;
	PCB->IER = 0x0000D000;
	PCB->ICR = 0x0000A000;
	
	NVIC_SetPriority(GPIOBE_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(GPIOBE_IRQn);
	
	NVIC_SetPriority(GPIOBO_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(GPIOBO_IRQn);
	
	// GPIO-C --------------
	SCU->PER1 |= 0x00000001;
	SCU->PCER1 |= 0x00000001;
	
	PCC->MR = 0x00014200;
	PCC->CR = 0xFFAFFE8A;
	PCC->PCR = 0x00000008;
	PCC->DER = 0x00000000;
	PCC->IER = 0x00000000;
	PCC->ICR = 0x00000000;
	
	// GPIO-D --------------
	SCU->PER1 |= 0x00000002;
	SCU->PCER1 |= 0x00000002;
	
	PCD->MR = 0x00000055;
	PCD->CR = 0x00000002;
	PCD->PCR = 0x00000001;
	PCD->DER = 0x00000000;
	PCD->IER = 0x00000C00;
	PCD->ICR = 0x00000400;
	
	NVIC_SetPriority(GPIODO_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(GPIODO_IRQn);
	
	//PORT_ACCESS_DIS();
}

void GPIOAE_IRQHandler(void)
{
	uint32_t    status;
	
	/* GPIOA Even pin interrupt */
	status = GPIO_GetIntStatus(PCA) & 0x5555;
	if (status)
	{
		//TO DO: Add your code from here.
		
		
GPIO_ClearInt(PCA, status);
	}
}

void GPIOBE_IRQHandler(void)
{
	uint32_t    status;
	
	/* GPIOB Even pin interrupt */
	status = GPIO_GetIntStatus(PCB) & 0x5555;
	if (status)
	{
		//TO DO: Add your code from here.
		
		
GPIO_ClearInt(PCB, status);
	}
}

void GPIOBO_IRQHandler(void)
{
	uint32_t    status;
	
	/* GPIOB Odd pin interrupt */
	status = GPIO_GetIntStatus(PCB) & 0xAAAA;
	if (status)
	{
		//TO DO: Add your code from here.
		
		
GPIO_ClearInt(PCB, status);
	}
}

void GPIODO_IRQHandler(void)
{
	uint32_t    status;
	
	/* GPIOD Odd pin interrupt */
	status = GPIO_GetIntStatus(PCD) & 0xAAAA;
	if (status)
	{
		//TO DO: Add your code from here.
		
		
GPIO_ClearInt(PCD, status);
	}
}

