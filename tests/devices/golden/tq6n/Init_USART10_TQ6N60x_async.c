// Configures USART10 as an asynchronous port at 38400 baud with 9 data bits, odd parity and two
// stop bits, then serves its interrupts. The interrupt sources are receive complete and receive
// time-out, and the block is enabled last, once everything else is in place.
void Init_USART10(void)
{
	USART1n_CFG_Type USART1n_Config;
	
	memset((void*)&USART1n_Config, 0, sizeof(USART1n_Config));
	HAL_USART_UART_Mode_Config( &USART1n_Config );
	
	// Keep these assignments after HAL_USART_UART_Mode_Config; in the other order its values could
	// replace them.
	USART1n_Config.Mode = USART1n_UART_MODE;
	USART1n_Config.Baudrate = 38400;
	USART1n_Config.Databits = USART1n_DATA_BIT_9;
	USART1n_Config.Parity = USART1n_PARITY_BIT_ODD;
	USART1n_Config.Stopbits = USART1n_STOP_BIT_2;
	HAL_USART_Init((USART1n_Type *)USART10, &USART1n_Config);
	
	HAL_USART_DataControlConfig((USART1n_Type*)USART10, USART1n_CONTROL_DBLS, ENABLE );
	HAL_USART_DataControlConfig((USART1n_Type*)USART10, USART1n_CONTROL_LOOPS, ENABLE );
	HAL_USART_DataControlConfig((USART1n_Type*)USART10, USART1n_CONTROL_RCDEN, ENABLE );
	HAL_USART_DataControlConfig((USART1n_Type*)USART10, USART1n_CONTROL_RTOEN, ENABLE );
	
	HAL_USART_ConfigInterrupt((USART1n_Type*)USART10, USART1n_INTCFG_RXC, ENABLE);
	HAL_USART_ConfigInterrupt((USART1n_Type*)USART10, USART1n_INTCFG_RTO, ENABLE);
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
   // One entry serves one event. If RXC and TXC are both set, the receive branch runs and TXC
   // stays set for a later entry. A status with neither bit, such as a time-out alone, goes to the
   // last branch.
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
			HAL_USART_ClearStatus(p, USART1n_STATUS_TXC);
			//TO DO: Add your code from here.
			
		}
		else
		{
			//TO DO: Add your code from here.
			
		}
   }
}

