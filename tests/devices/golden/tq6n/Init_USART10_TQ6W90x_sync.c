// Configures USART10 as a synchronous slave at 9600 baud, 8 data bits, no parity, without
// interrupts.
void Init_USART10(void)
{
	USART1n_CFG_Type USTConfigStruct;
	
	memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));
	USTConfigStruct.Mode = USART1n_USRT_MODE;
	USTConfigStruct.Baudrate = 9600;
	USTConfigStruct.Databits = USART1n_DATA_BIT_8;
	USTConfigStruct.Parity = USART1n_PARITY_BIT_NONE;
	USTConfigStruct.Stopbits = USART1n_STOP_BIT_1;
	HAL_USART_Init(USART10, &USTConfigStruct);
	HAL_USART_DataControlConfig(USART10, USART1n_CONTROL_MASTER, DISABLE);
	HAL_USART_DataControlConfig(USART10, USART1n_CONTROL_DISSCK, ENABLE);
	
	// Both low bits are cleared before bit 0 is set, so they end as 01 whatever they held before;
	// the rest of CR1 is kept.
	USART10->CR1 &= ~0x3;
	USART10->CR1 |= 0x1;		// TXE, RXE bits
	USART10->CR2 &= ~(1 << 8);		// Clear DBLS bit
	HAL_USART_Enable((USART1n_Type *)USART10, ENABLE);
}

