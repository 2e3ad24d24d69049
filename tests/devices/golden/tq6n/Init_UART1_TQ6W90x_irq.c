void Init_UART1(void)
{
	UARTn_CFG_Type UARTConfigStruct;
	
	UARTConfigStruct.Baudrate = 9600;
	UARTConfigStruct.Databits = UARTn_DATA_BIT_8;
	UARTConfigStruct.Parity = UARTn_PARITY_BIT_NONE;
	UARTConfigStruct.Stopbits = UARTn_STOP_BIT_1;
	HAL_UART_Init((UARTn_Type *)UART1, &UARTConfigStruct);
	
	HAL_UART_ConfigInterrupt((UARTn_Type *)UART1, UARTn_INTCFG_TXE, ENABLE);
	HAL_UART_ConfigInterrupt((UARTn_Type *)UART1, UARTn_INTCFG_THRE, ENABLE);
	NVIC_SetPriority(UART1_IRQn, 3);
	NVIC_EnableIRQ(UART1_IRQn);
	HAL_INT_EInt_MaskDisable(MSK_UART1);
}

void UART1_Handler(void)
{
	UARTn_Type *p = (UARTn_Type*)UART1;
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

