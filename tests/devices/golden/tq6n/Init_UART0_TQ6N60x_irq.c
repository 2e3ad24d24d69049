void Init_UART0(void)
{
	UARTn_CFG_Type UARTConfigStruct;
	
	UARTConfigStruct.Baudrate = 115200;
	UARTConfigStruct.Databits = UARTn_DATA_BIT_7;
	UARTConfigStruct.Parity = UARTn_PARITY_BIT_EVEN;
	UARTConfigStruct.Stopbits = UARTn_STOP_BIT_2;
	HAL_UART_Init((UARTn_Type *)UART0, &UARTConfigStruct);
	HAL_UART_DataControlConfig((UARTn_Type *)UART0, UARTn_DATA_CONTROL_RXINV, ENABLE);
	HAL_UART_DataControlConfig((UARTn_Type *)UART0, UARTn_DATA_CONTROL_TXINV, ENABLE);
	
	HAL_UART_ConfigInterrupt((UARTn_Type *)UART0, UARTn_INTCFG_RLS, ENABLE);
	HAL_UART_ConfigInterrupt((UARTn_Type *)UART0, UARTn_INTCFG_RBR, ENABLE);
	NVIC_SetPriority(UART0_IRQn, 3);
	NVIC_EnableIRQ(UART0_IRQn);
}

void UART0_Handler(void)
{
	UARTn_Type *p = (UARTn_Type*)UART0;
	uint32_t intsrc, tmp, tmp1;
	
	/* Determine the interrupt source */
	intsrc = p->IIR;
	tmp = intsrc & UARTn_IIR_INTID_MASK;

	// Receive Line Status
	if (tmp == UARTn_IIR_INTID_RLS)
	{
		// Check line status
		tmp1 = p->LSR;
		// Mask out the Receive Ready and Transmit Holding empty status
		tmp1 &= (UARTn_LSR_OE | UARTn_LSR_PE | UARTn_LSR_FE | UARTn_LSR_BI);
		// If any error exist
		if (tmp1)
		{
			//TO DO: Add your code from here. for error processing
			
		}
	}
	
	// Receive Data Available or Character time-out
	if (tmp == UARTn_IIR_INTID_RDA)
	{
		//TO DO: Add your code from here. for Receiving
#ifdef _DEMO_UART_ECHO
		int rxdata = HAL_UART_ReceiveByte(p);
		HAL_UART_TransmitByte(p, rxdata);
#endif		
	}
	
	// Transmit Holding Empty
	if (tmp == UARTn_IIR_INTID_THRE)
	{
		//TO DO: Add your code from here. for Sending
		
	}
}

