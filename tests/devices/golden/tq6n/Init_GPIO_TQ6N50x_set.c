void Init_GPIO(void)
{
	HAL_SCU_Peripheral_ClockConfig(0x00003FuL, 0x000000L);// Enable All Ports
	
	// GPIO-A --------------
	PA->MOD = 0x555000A5;
	PA->TYP = 0x00000002;
	PA->AFSR1 = 0x00002200;
	PA->AFSR2 = 0x00000000;
	PA->PUPD = 0x00000009;
	PA->DBCR = 0x00000001;
	//PA->DBCR |= 0x??;	// bit18~16=Debounce finter
	
	// GPIO-B --------------
	PB->MOD = 0x54020000;
	PB->TYP = 0x00000000;
	PB->AFSR1 = 0x00000000;
	PB->AFSR2 = 0x00000003;
	PB->PUPD = 0x00000000;
	PB->DBCR = 0x00000000;
	//PB->DBCR |= 0x??;	// bit18~16=Debounce finter
	
	// GPIO-C --------------
	PC->MOD = 0x55200000;
	PC->TYP = 0x00000000;
	PC->AFSR1 = 0x00000000;
	PC->AFSR2 = 0x00000200;
	PC->PUPD = 0x00000000;
	PC->DBCR = 0x00000000;
	//PC->DBCR |= 0x??;	// bit18~16=Debounce finter
	
	// GPIO-D --------------
	PD->MOD = 0x55550000;
	PD->TYP = 0x00000000;
	PD->AFSR1 = 0x00000000;
	PD->AFSR2 = 0x00000000;
	PD->PUPD = 0x00000000;
	PD->DBCR = 0x00000000;
	//PD->DBCR |= 0x??;	// bit18~16=Debounce finter
	
	// GPIO-E --------------
	PE->MOD = 0x555554A0;
	PE->TYP = 0x00000000;
	PE->AFSR1 = 0x00000000;
	PE->AFSR2 = 0x00000000;
	PE->PUPD = 0x00000000;
	PE->DBCR = 0x00000000;
	//PE->DBCR |= 0x??;	// bit18~16=Debounce finter
	
	// GPIO-F --------------
	PF->MOD = 0x55555500;
	PF->TYP = 0x00000000;
	PF->AFSR1 = 0x00000000;
	PF->AFSR2 = 0x00000000;
	PF->PUPD = 0x00000000;
	PF->DBCR = 0x00000000;
	//PF->DBCR |= 0x??;	// bit18~16=Debounce finter
	
	
	//
	// EINT0~3 Initialization Block
	//
	HAL_INT_EIntPx_SetReg( PORTB, 2, ITRIGx_Level, INTCTLx_HighLevel );
	HAL_INT_EIntCfg( EINT1, CONFx_PB, 2);
	HAL_INT_EIntCfg( EINT1, CONFx_PB, 5);
	HAL_INT_EIntCfg( EINT1, CONFx_PB, 12);
	HAL_INT_EIntPB_ClearIntStatus(0xFFF);
	HAL_INT_EIntPx_SetReg( PORTB, 5, ITRIGx_Edge, INTCTLx_FallingEdge );
	HAL_INT_EIntCfg( EINT1, CONFx_PB, 2);
	HAL_INT_EIntCfg( EINT1, CONFx_PB, 5);
	HAL_INT_EIntCfg( EINT1, CONFx_PB, 12);
	HAL_INT_EIntPB_ClearIntStatus(0xFFF);
	HAL_INT_EIntPx_SetReg( PORTD, 6, ITRIGx_Edge, INTCTLx_BothEdge );
	HAL_INT_EIntCfg( EINT3, CONFx_PD, 6);
	HAL_INT_EIntPD_ClearIntStatus(0xFFF);
	
	NVIC_EnableIRQ(EINT1_IRQn);
	NVIC_EnableIRQ(EINT3_IRQn);
	HAL_INT_EInt_MaskDisable(MSK_EINT1 | MSK_EINT3);
}

void EINT1_Handler(void)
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

void EINT3_Handler(void)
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

