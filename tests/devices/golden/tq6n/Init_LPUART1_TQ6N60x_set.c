// Brings up LPUART1 at 57600 baud with 7 data bits, even parity and 2 stop bits. Frame settings go
// through the configuration struct, while control bits and the two CR2 timing fields are set
// afterwards. The interrupt path is opened before the final enable call.
void Init_LPUART1(void)
{
	LPUARTn_Type *p = (LPUARTn_Type*)LPUART1;
	LPUARTn_CFG_Type LPUART_Config;
	
	HAL_SCU_Peripheral_ClockSelection( PPCLKSR_LPUT1CLK, PPCLKSR_LPUT1CLK);
	
	// Must run before the assignments below, or it could overwrite them.
	HAL_LPUART_ConfigStructInit( &LPUART_Config );
	
	LPUART_Config.BaseClock = SystemPeriClock;
	LPUART_Config.Baudrate = 57600;
	LPUART_Config.DataBit = LPUARTn_DATA_BIT_7;
	LPUART_Config.ParityBit = LPUARTn_PARITY_BIT_EVEN;
	LPUART_Config.StopBit = LPUARTn_STOP_BIT_2;
	LPUART_Config.OverSampling = LPUARTn_OVRS_8;
	HAL_LPUART_Init(p, &LPUART_Config);
	
	HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_HDCOM, ENABLE );
	HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_TXE, ENABLE );
	HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_RXE, ENABLE );
	HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_WAKEN, DISABLE );
	HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_LPUEN, ENABLE );
	
	// The masks cover two 5-bit fields, bits 16 to 20 and 8 to 12. Without this clear, the ORs
	// below would mix new values with old bits; each field can hold 0 to 31.
	LPUART1->CR2 &= ~( (0x1f << 16) | (0x1f << 8) );			// Clear DEALST and DEALFT
	// Adds 0x00050000, which puts 5 in the upper field.
	LPUART1->CR2 |= 0x05 << 16;								// Set DEALST
	// Adds 0x0A00, which puts 10 in the lower field.
	LPUART1->CR2 |= 0x0A << 8;								// Set DEALFT
	HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_DEPOL, ENABLE );
	HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_DEPEN, ENABLE );
	HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_RCDEN, DISABLE );
	HAL_LPUART_DataControlConfig(p, LPUARTn_CONTROL_RTOEN, ENABLE );
	
	HAL_LPUART_ConfigInterrupt(p, LPUARTn_INTCFG_RXCIEN, DISABLE);
	HAL_LPUART_ConfigInterrupt(p, LPUARTn_INTCFG_TXCIEN, DISABLE);
	HAL_LPUART_ConfigInterrupt(p, LPUARTn_INTCFG_SBDIEN, DISABLE);
	HAL_LPUART_ConfigInterrupt(p, LPUARTn_INTCFG_RCDIEN, DISABLE);
	HAL_LPUART_ConfigInterrupt(p, LPUARTn_INTCFG_RTOIEN, ENABLE);
	
	NVIC_SetPriority(LPUART1_IRQn, 3);
	NVIC_EnableIRQ(LPUART1_IRQn); 
	HAL_INT_EInt_MaskDisable(MSK_LPUART1);
	
	HAL_LPUART_Enable(p, ENABLE);
}

// Both flags are tested on one status snapshot, so a single entry can serve receive and transmit.
void LPUART1_Handler(void)
{
   uint32_t    intsrc;

   // get interrupt flag
   intsrc = HAL_LPUART_GetStatus((LPUARTn_Type*)LPUART1);

   // if Receive Complete Interrupt
   if (intsrc & LPUARTn_IFSR_RXCIFLAG_Msk)
   {
	  //TO DO: IntReceive();

   }

   // if Transmit Complete Interrupt
   if (intsrc & LPUARTn_IFSR_TXCIFLAG_Msk)
   {
	  //TO DO: IntTransmit();

   }
}

