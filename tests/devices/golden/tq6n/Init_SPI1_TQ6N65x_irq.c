// Sets up SPI1 as an LSB-first master at 1 Mbit/s, with the SSnEN and FXCHn controls switched on.
// The SPI interrupt is enabled in the peripheral, in the NVIC and in the external mask, so SPI1
// events are delivered to SPI1_Handler.
void Init_SPI1(void)
{
	SPIn_CFG_Type     SPIn_Config;
	
	HAL_SPI_ConfigStructInit( &SPIn_Config );
	SPIn_Config.Baudrate = (int)1000000.000;
	SPIn_Config.Order = SPIn_LSB_FIRST;
	SPIn_Config.ACK = SPIn_TX_FALLING;
	SPIn_Config.Edge = SPIn_TX_LEADEDGE_SETUP;
	HAL_SPI_Init( (SPIn_Type *)SPI1, &SPIn_Config );
	
	HAL_SPI_DataControlConfig( (SPIn_Type*)SPI1, SPIn_CONTROL_SPInMS, ENABLE );
	HAL_SPI_DataControlConfig( (SPIn_Type*)SPI1, SPIn_CONTROL_FXCHn, ENABLE );
	HAL_SPI_DataControlConfig( (SPIn_Type*)SPI1, SPIn_CONTROL_SSnEN, ENABLE );
	
	HAL_SPI_ConfigInterrupt((SPIn_Type*)SPI1, SPIn_INTCFG_SPInIEN, ENABLE);
	HAL_SPI_Enable((SPIn_Type*)SPI1, ENABLE);
	
	NVIC_SetPriority(SPI1_IRQn, 3);
	NVIC_EnableIRQ(SPI1_IRQn);
	HAL_INT_EInt_MaskDisable( MSK_SPI1 );
}

void SPI1_Handler(void)
{
	//TO DO: Add your code from here.
}

