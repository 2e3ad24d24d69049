//------------------------------------------------------
void Init_UART0(void)
{
	UART_CFG_Type UARTConfigStruct;
	
	UARTConfigStruct.Baud_rate = 115200;
	UARTConfigStruct.Databits = UART_DATABIT_7;
	UARTConfigStruct.Parity = UART_PARITY_EVEN;
	UARTConfigStruct.Stopbits = UART_STOPBIT_2;
	UART_Init(U0, &UARTConfigStruct);
	UART_DataControlConfig(U0, UART_DATA_CONTROL_LOOPBACK, ENABLE);
	UART_DataControlConfig(U0, UART_DATA_CONTROL_RXINV, ENABLE);
	UART_DataControlConfig(U0, UART_DATA_CONTROL_TXINV, ENABLE);
}

//------------------------------------------------------
void Init_UART1(void)
{
	UART_CFG_Type UARTConfigStruct;
	
	UARTConfigStruct.Baud_rate = 9600;
	UARTConfigStruct.Databits = UART_DATABIT_8;
	UARTConfigStruct.Parity = UART_PARITY_NONE;
	UARTConfigStruct.Stopbits = UART_STOPBIT_1;
	UART_Init(U1, &UARTConfigStruct);
	
	UART_IntConfig(U1, UART_INTCFG_DTX, ENABLE);
	UART_IntConfig(U1, UART_INTCFG_DRX, ENABLE);
	UART_IntConfig(U1, UART_INTCFG_RLS, ENABLE);
	UART_IntConfig(U1, UART_INTCFG_THRE, ENABLE);
	UART_IntConfig(U1, UART_INTCFG_RBR, ENABLE);
	NVIC_SetPriority(UART1_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(UART1_IRQn);
}

void UART1_IRQHandler(void)
{
	UART_Type *p = (UART_Type*)U1;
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

