void Init_SC0(void)
{
	SCn_CFG_Type SCn_Config;
	int bps = 9600;
	
	HAL_SC_ConfigStructInit( &SCn_Config, SCn_SCI_MODE, bps);
	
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
	
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_RXC, DISABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_TXC, DISABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_RTO, DISABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_BLED, DISABLE);
	HAL_SC_ConfigInterrupt( (SCn_Type*)SC0, SCn_INTCFG_SCIN, ENABLE);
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

void SC0_IRQHandler(void)
{
   uint32_t    intsrc;
   SCn_Type	*pSC = (SCn_Type*)SC0;

   // get interrupt flag
   intsrc = HAL_SC_GetStatus(pSC);
   intsrc &= SCn_IFSR_BITMASK;

   // if SC0IN Pin Interrupt
   if (intsrc & SCn_IFSR_SCIN)
   {
	  HAL_SC_ClearStatus(pSC, SCn_STATUS_SCIN);
	  //TO DO: Add your code from here.

   }

   // if Reset Assertion Interrupt
   if (intsrc & SCn_IFSR_RSTA)
   {
	  HAL_SC_ClearStatus(pSC, SCn_STATUS_RSTA);
	  //TO DO: Add your code from here.

   }

   // if Sequence or Convention Error Interrupt
   if (((intsrc & SCn_IFSR_SER) != 0) || ((intsrc & SCn_IFSR_CONER) != 0))
   {
	  HAL_SC_ClearStatus(pSC, SCn_STATUS_SER);
	  HAL_SC_ClearStatus(pSC, SCn_STATUS_CONER);
	  //TO DO: Add your code from here.

   }

   // if Sequence or Convention End Interrupt
   if ((intsrc & SCn_IFSR_SED) != 0 && (intsrc & SCn_IFSR_CONED) != 0)
   {
	  HAL_SC_ClearStatus(pSC, SCn_STATUS_SED);
	  HAL_SC_ClearStatus(pSC, SCn_STATUS_CONED);
	  HAL_SC_ControlConfig(pSC, SCn_CR1_RXE, ENABLE);
	  //TO DO: Add your code from here.

   }

   // if Receive Interrupt
   if (intsrc & SCn_IFSR_RXC)
   {
	  HAL_SC_ClearStatus(pSC, SCn_STATUS_RXC);
	  //TO DO: Add your code from here.

   }

   // if Transmit Interrupt
   if ((intsrc & SCn_IFSR_TXC) != 0)
   {
	  //TO DO: Add your code from here

	  HAL_SC_ConfigInterrupt(pSC, SCn_INTCFG_TXC, DISABLE);
   }
}

