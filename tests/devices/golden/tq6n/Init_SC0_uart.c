// Brings up SC0 as a plain UART at 9600 baud, 8 data bits, even parity and one stop bit, then
// handles its interrupt. Init_SC0 fills one configuration structure, applies it, sets the pin
// levels and selects the interrupt sources before enabling the block and opening its NVIC line.
// SC0_Handler reads the status once and tests it for receive and transmit completion.
void Init_SC0(void)
{
	SCn_CFG_Type SCn_Config;
	int bps = 9600;
	
	HAL_SC_ConfigStructInit( &SCn_Config, SCn_UART_MODE, bps);
	
	// These assignments come after HAL_SC_ConfigStructInit so that they replace whatever it stored
	// in the same fields. With a start bit, 8 data bits, parity and one stop bit a character takes
	// 11 bit times, about 1.15 ms at 9600 baud.
	SCn_Config.Baudrate = bps;
	SCn_Config.Baud_rate_Compensation = 12;
	SCn_Config.SCI_clock_gen = 3;
	SCn_Config.Extra_guard_time = 0;
	SCn_Config.T3_dur_time = 0;
	SCn_Config.T4_dur_time = 0;
	SCn_Config.Databits = SCn_DATA_BIT_8;
	SCn_Config.ParityEnDis = SCn_PARITY_ENABLE;
	SCn_Config.Parity = SCn_PARITY_BIT_EVEN;
	SCn_Config.Stopbits = SCn_STOP_BIT_1;
	SCn_Config.Oversampling = SCn_OVR_SAMP_16;
	HAL_SC_Init( (SCn_Type*)SC0, &SCn_Config);
	
	HAL_SC_SetInPol( (SCn_Type*)SC0, SCn_INPUT_POLARITY_BOTH );
	HAL_SC_Init( (SCn_Type*)SC0, &SCn_Config);
	
	HAL_SC_SetLevel( (SCn_Type*)SC0, SCn_CR2_CLKEN, SET );
	HAL_SC_SetLevel( (SCn_Type*)SC0, SCn_CR2_CLKLV, RESET );
	HAL_SC_SetLevel( (SCn_Type*)SC0, SCn_CR2_DATALV, RESET );
	HAL_SC_SetLevel( (SCn_Type*)SC0, SCn_CR2_RSTLV, RESET );
	HAL_SC_SetLevel( (SCn_Type*)SC0, SCn_CR2_PWRLV, SET );
	
	// Receive complete is the only source switched on here; the transmit branch of SC0_Handler
	// needs TXC enabled before it can raise an interrupt itself.
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_RXC, ENABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_TXC, DISABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_RTO, DISABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_BLED, DISABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_SCIN, DISABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_TRYER, DISABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_CONED, DISABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_CONER, DISABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_SED, DISABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_SER, DISABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_RSTA, DISABLE);
	
	HAL_SC_Enable( (SCn_Type*)SC0, ENABLE);
	HAL_SC_AutoAct( (SCn_Type*)SC0 );
	NVIC_SetPriority(SC0_IRQn, 3);
	NVIC_EnableIRQ(SC0_IRQn); 
	HAL_INT_EInt_MaskDisable(MSK_SC0);
}

void SC0_Handler(void)
{
   uint32_t    intsrc, tmp;

   // get interrupt flag
   intsrc = HAL_SC_GetStatus((SCn_Type*)SC0);
   tmp = intsrc & SCn_IFSR_BITMASK;

   // if Receive Complete Interrupt
   if ((tmp & SCn_IFSR_RXC) == SCn_IFSR_RXC)
   {
	  //TO DO: IntReceive();
   }

   // if Transmit Complete Interrupt
   if ((tmp & SCn_IFSR_TXC) == SCn_IFSR_TXC)
   {
	  //TO DO: IntTransmit();
   }
}

