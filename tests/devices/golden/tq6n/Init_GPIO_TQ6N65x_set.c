void Init_GPIO(void)
{
	HAL_SCU_Peripheral_ClockConfig(0x00003FuL, 0x000000L);// Enable All Ports
	
	// GPIO-A --------------
	PA->MOD = 0x55550008;
	PA->TYP = 0x00000000;
	PA->AFSR1 = 0x00000040;
	PA->PUPD = 0x00000000;
	PA->DBCR = 0x00000000;
	//PA->DBCR |= 0x??;	// bit18~16=Debounce finter
	
	// GPIO-C --------------
	PC->MOD = 0x55556155;
	PC->TYP = 0x00000000;
	PC->AFSR1 = 0x02000000;
	PC->PUPD = 0x00000000;
	PC->DBCR = 0x00000000;
	//PC->DBCR |= 0x??;	// bit18~16=Debounce finter
	
	// GPIO-D --------------
	PD->MOD = 0x55555215;
	PD->TYP = 0x00000000;
	PD->AFSR1 = 0x00000000;
	PD->PUPD = 0x00000000;
	PD->DBCR = 0x00000000;
	//PD->DBCR |= 0x??;	// bit18~16=Debounce finter
	
	// GPIO-E --------------
	PE->MOD = 0x55555500;
	PE->TYP = 0x00000000;
	PE->AFSR1 = 0x00000000;
	PE->PUPD = 0x00000000;
	PE->DBCR = 0x00000000;
	//PE->DBCR |= 0x??;	// bit18~16=Debounce finter
	
	
	//
	// EINT0~3 Initialization Block
	//
	HAL_INT_EIntPx_SetReg( PORTA, 4, ITRIGx_Level, Reserved );
	HAL_INT_EIntCfg( EINT0, CONFx_PA, 4);
	HAL_INT_EIntPA_ClearIntStatus(0xFFF);
	HAL_INT_EIntPx_SetReg( PORTE, 2, ITRIGx_Edge, INTCTLx_RisingEdge );
	HAL_INT_EIntCfg( EINT2, CONFx_PE, 2);
	HAL_INT_EIntPE_ClearIntStatus(0xFFF);
	
	NVIC_EnableIRQ(EINT0_IRQn);
	NVIC_EnableIRQ(EINT2_IRQn);
	HAL_INT_EInt_MaskDisable(MSK_EINT0 | MSK_EINT2);
}

void EINT0_Handler(void)
{
	uint32_t    status;

	status = HAL_INT_EIntPB_GetIntStatus();
	if (status)
	{
		//TO DO: Add your code from here.

		HAL_INT_EIntPB_ClearIntStatus(0xFFF);
	}
	status = HAL_INT_EIntPC_GetIntStatus();
	if (status)
	{
		//TO DO: Add your code from here.

		HAL_INT_EIntPC_ClearIntStatus(0xFFF);
	}
	status = HAL_INT_EIntPE_GetIntStatus();
	if (status)
	{
		//TO DO: Add your code from here.

		HAL_INT_EIntPE_ClearIntStatus(0xFFF);
	}
}

void EINT2_Handler(void)
{
	uint32_t    status;

	status = HAL_INT_EIntPB_GetIntStatus();
	if (status)
	{
		//TO DO: Add your code from here.

		HAL_INT_EIntPB_ClearIntStatus(0xFFF);
	}
	status = HAL_INT_EIntPC_GetIntStatus();
	if (status)
	{
		//TO DO: Add your code from here.

		HAL_INT_EIntPC_ClearIntStatus(0xFFF);
	}
	status = HAL_INT_EIntPE_GetIntStatus();
	if (status)
	{
		//TO DO: Add your code from here.

		HAL_INT_EIntPE_ClearIntStatus(0xFFF);
	}
}

