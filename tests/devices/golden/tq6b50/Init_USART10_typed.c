// Configures USART10 as a UART with 8 data bits, no parity and 1 stop bit, then enables it.
void Init_USART10(void)
{
	USART1n_CFG_Type USTConfigStruct;
	
	memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));
	USTConfigStruct.Mode = USART1n_UART_MODE;
	// The cast drops the fraction, giving 9615.
	USTConfigStruct.Baudrate = (int)9615.385;
	USTConfigStruct.Databits = USART1n_DATA_BIT_8;
	USTConfigStruct.Parity = USART1n_PARITY_BIT_NONE;
	USTConfigStruct.Stopbits = USART1n_STOP_BIT_1;
	HAL_USART_Init((USART1n_Type *)USART10, &USTConfigStruct);
	USART10->CR2 &= ~(1 << 8);		// Clear DBLS bit
	HAL_USART_Enable((USART1n_Type *)USART10, ENABLE);
}

