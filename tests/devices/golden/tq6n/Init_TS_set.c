void Init_TS(void)
{
	TS_CFG_Type      TS_Config;
	
	// TS configuration
	{
		// ts configuration
		{
			// init ts
			TS_Config.tsIntervalData = ( SystemPeriClock / 1024 - 1 );  // 1s
			HAL_TS_Init( &TS_Config );
			
			// enable interrupt
			HAL_TS_ConfigInterrupt( TS_INTCFG_TSIEN, ENABLE );
		}
		// unmask Interrupt
		NVIC_SetPriority( TS_IRQn, 3 );       // Enable Interrupt for TS finish
		NVIC_EnableIRQ( TS_IRQn );				// TS interrupt unmask
		HAL_INT_EInt_MaskDisable( MSK_TS );
	}
}


volatile uint32_t    FlagTS = 0;		// Define extern in header file
volatile uint32_t    Count;				// Define extern in header file
volatile float       Temperature;		// Define extern in header file

void TS_Handler(void)
{
	uint32_t	status;
	
	// get interrupt flag
   status = HAL_TS_GetStatus();
	
	// if TS Interrupt
	if (status == TS_CR_TSIFLAG_Msk)
	{
		// clear interrupt flag
		HAL_TS_ClearStatus(TS_CR_TSIFLAG_Msk);
		
		//TO DO: Add your code from here.
		// set flag
		FlagTS = 1;
		
		// get count & temperature
		Count = HAL_TS_GetCurrentCount();
		Temperature = HAL_TS_GetCurrentTemperature();
	}
}

