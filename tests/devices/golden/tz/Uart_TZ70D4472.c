//------------------------------------------------------
void Init_UART0(void)
{
	UART_CFG_Type UARTConfigStruct;
	
	UARTConfigStruct.Baud_rate = 9600;
	UARTConfigStruct.Databits = UART_DATABIT_6;
	UARTConfigStruct.Parity = UART_PARITY_SP_1;
	UARTConfigStruct.Stopbits = UART_STOPBIT_1;
	HAL_UART_Init(U0, &UARTConfigStruct);
	HAL_UART_DataControlConfig(U0, UART_DATA_CONTROL_TXINV, ENABLE);
	
	HAL_UART_ConfigInterrupt(U0, UART_INTCFG_TXE, ENABLE);
	HAL_UART_ConfigInterrupt(U0, UART_INTCFG_RLS, ENABLE);
	NVIC_SetPriority(UART0_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(UART0_IRQn);
}

void UART0_IRQHandler(void)
{
	UART_Type *p = (UART_Type*)U0;
	uint32_t intsrc, tmp, tmp1;
	
	/* Determine the interrupt source */
	intsrc = p->IIR;
	tmp = intsrc & UART_IIR_INTID_MASK;

	// Receive Line Status
	if (tmp == UART_IIR_INTID_RLS)
	{
		// Check line status
		tmp1 = p->LSR;
		// Mask out the Receive Ready and Transmit Holding empty status
		tmp1 &= (UART_LSR_OE | UART_LSR_PE | UART_LSR_FE | UART_LSR_BI);
		// If any error exist
		if (tmp1)
		{
			//TO DO: Add your code from here. for error processing
			
		}
	}
	
	// Receive Data Available or Character time-out
	if (tmp == UART_IIR_INTID_RDA)
	{
		//TO DO: Add your code from here. for Receiving
		
	}
	
	// Transmit Holding Empty
	if (tmp == UART_IIR_INTID_THRE)
	{
		//TO DO: Add your code from here. for Sending
		
	}
}

