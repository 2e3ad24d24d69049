// Sets up SPI0 as an MSB-first master with automatic SS control off; the SS line is driven through
// SPI_SS_control instead, starting at level 1.
void Init_SPI0(void)
{
	SPIn_CFG_Type     SPIn_Config;
	
	SPIn_ConfigStructInit( &SPIn_Config );
	// The cast drops the fraction, so the requested rate is 15640.
	SPIn_Config.Baudrate = (int)15640.274;
	SPIn_Config.Order = SPIn_MSB_FIRST;
	SPIn_Config.ACK = SPIn_TX_RISING;
	SPIn_Config.Edge = SPIn_TX_LEADEDGE_SAMPLE;
	SPIn_Init( (SPIn_Type *)SPI0, &SPIn_Config );
	
	SPIn_DataControlConfig( (SPIn_Type*)SPI0, SPIn_CONTROL_SPInMS, ENABLE );
	SPIn_DataControlConfig( (SPIn_Type*)SPI0, SPIn_CONTROL_FXCHn, DISABLE );
	SPIn_DataControlConfig( (SPIn_Type*)SPI0, SPIn_CONTROL_SSnEN, DISABLE );
	SPI_SS_control( ( SPIn_Type* )SPI0, 1 );
	
	// The SPI0 source stays off although its NVIC line is opened below, so SPI0_Handler is not
	// entered for transfers until SPInIEN is enabled.
	SPIn_ConfigInterrupt((SPIn_Type*)SPI0, SPIn_INTCFG_SPInIEN, DISABLE);
	SPIn_Enable((SPIn_Type*)SPI0, ENABLE);
	
	NVIC_SetPriority(SPI0_IRQn, 3);
	NVIC_EnableIRQ(SPI0_IRQn);
	HAL_INT_EInt_MaskDisable( MSK_SPI0 );
}

void SPI0_Handler(void)
{
	//TO DO: Add your code from here.
}

