// Configures USART10 as an SPI master, LSB first at a rate of 9600, with its slave-select control
// enabled, and handles its interrupt. The structure is zeroed and filled, applied by
// HAL_USART_Init, and then adjusted through control bits before the block is enabled.
void Init_USART10(void)
{
	USART1n_CFG_Type USTConfigStruct;
	
	memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));
	USTConfigStruct.Mode = USART1n_SPI_MODE;
	USTConfigStruct.Baudrate = 9600;
	USTConfigStruct.Databits = USART1n_DATABIT_8;
	USTConfigStruct.Parity = USART1n_PARITY_NONE;
	USTConfigStruct.Stopbits = USART1n_STOPBIT_1;
	USTConfigStruct.Order = USART1n_SPI_LSB;
	USTConfigStruct.ACK = USART1n_SPI_TX_RISING;
	USTConfigStruct.Edge = USART1n_SPI_TX_LEADEDGE_SETUP;
	HAL_USART_Init(USART10, &USTConfigStruct);
	HAL_USART_DataControlConfig(USART10, USART1n_CONTROL_MASTER, ENABLE);
	HAL_USART_DataControlConfig(USART10, USART1n_CONTROL_DISSCK, ENABLE);
	HAL_USART_DataControlConfig(USART10, USART1n_CONTROL_USTSSEN, ENABLE);
	// Only bit 8 (0x100) is cleared and the other CR2 bits are kept. It comes after HAL_USART_Init
	// so that the setup cannot overwrite it.
	USART10->CR2 &= ~(1 << 8);		// Clear DBLS bit
	HAL_USART_DataControlConfig((USART1n_Type *)USART10, USART1n_CONTROL_DISSCK, ENABLE);
	HAL_USART_DataControlConfig((USART1n_Type *)USART10, USART1n_CONTROL_FXCH, ENABLE);
	
	// WAKE is the only source enabled here. When it arrives with neither RXC nor TXC set, the
	// handler ends in its last else branch.
	HAL_USART_ConfigInterrupt((USART1n_Type *)USART10, USART1n_INTCFG_WAKE, ENABLE);
	
	NVIC_SetPriority(USART10_IRQn, 3);
	NVIC_EnableIRQ(USART10_IRQn);
	HAL_INT_EInt_MaskDisable(MSK_USART10);
	
	HAL_USART_Enable((USART1n_Type *)USART10, ENABLE);
}

void USART10_Handler(void)
{
	USART1n_Type	*p = (USART1n_Type*)USART10;
	uint32_t status = HAL_USART_GetStatus(p);
	uint32_t tmp, rxdata, txdata;
	(void)rxdata;
	(void)txdata;

	tmp = status & USART1n_SR_BITMASK;
   if (status)
   {
		// Receive Data Available or Character time-out
		if (tmp & USART1n_SR_RXC)
		{
			rxdata = HAL_USART_ReceiveByte(p);
			//TO DO: Add your code from here.
#ifdef _DEMO_USART_ECHO
			HAL_USART_TransmitByte(p, rxdata);
#endif
			
		}
		else if (tmp & USART1n_SR_TXC)		// Transmit Holding Empty
		{
			// TXC is cleared explicitly, while the receive branch has no clear call and only reads
			// the byte.
			HAL_USART_ClearStatus(p, USART1n_STATUS_TXC);
			//TO DO: Add your code from here.
			
		}
		else
		{
			//TO DO: Add your code from here.
			
		}
   }
}

