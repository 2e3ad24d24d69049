//------------------------------------------------------
void Init_TIMER10(void)
{
	TIMER1n_PERIODICCFG_Type TIMER1n_Config;
	
	// The call names no timer, and TIMER12 and TIMER13 repeat it with the same value, so keep the
	// three alike when changing the source.
	HAL_SCU_Timer1n_ClockConfig(TIMER1nCLK_PCLK);
	memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));
	TIMER1n_Config.CkSel = TIMER1n_MCCR1PCLK;
	// The register value is the divisor minus one: dividing by 32 is written as 31.
	TIMER1n_Config.Prescaler = 32 - 1;
	TIMER1n_Config.ADR = 2;
	TIMER1n_Config.StartLevel = TIMER1n_START_HIGH;
	HAL_TIMER1n_Init((TIMER1n_Type *)TIMER10, TIMER1n_PERIODIC_MODE, &TIMER1n_Config);
	
	// The interrupt is enabled in the timer first and in the NVIC second, and both come before the
	// counter starts, so the first match already finds its handler ready.
	HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER10, TIMER1n_INTCFG_MIE, ENABLE);
	NVIC_SetPriority(TIMER10_IRQn, 3);
	NVIC_EnableIRQ(TIMER10_IRQn);
	HAL_TIMER1n_ClearCounter(TIMER10);
	HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER10, ENABLE);
}

void TIMER10_IRQHandler(void)
{
	TIMER1n_Type *p = (TIMER1n_Type*)TIMER10;
	uint32_t    status;
	
	// The match flag is read once and cleared only when it was set. Clearing it inside the branch
	// keeps the same match from raising the interrupt again after the return.
	status = HAL_TIMER1n_GetMatchInterrupt(p);
	if (status)
	{
		//TO DO: Add your code from here.
				HAL_TIMER1n_ClearMatchInterrupt(p);
	}
}

//------------------------------------------------------
void Init_TIMER11(void)
{
	TIMER1n_CAPTURECFG_Type TIMER1n_Config;
	
	memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));
	// The count comes from the external ECn input, so this function makes no SCU clock call.
	TIMER1n_Config.CkSel = TIMER1n_ECn;
	TIMER1n_Config.Prescaler = 0 - 1;
	TIMER1n_Config.ADR = 0;
	TIMER1n_Config.ClrMode = TIMER1n_FALLING_EGDE;
	HAL_TIMER1n_Init((TIMER1n_Type *)TIMER11, TIMER1n_CAPTURE_MODE, &TIMER1n_Config);
	// Drops a capture flag left from earlier use before the capture interrupt is enabled below.
	HAL_TIMER1n_ClearCaptureInterrupt((TIMER1n_Type *)TIMER11);
	
	HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER11, TIMER1n_INTCFG_CIE, ENABLE);
	NVIC_SetPriority(TIMER11_IRQn, 3);
	NVIC_EnableIRQ(TIMER11_IRQn);
	HAL_TIMER1n_ClearCounter(TIMER11);
	HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER11, ENABLE);
}

void TIMER11_IRQHandler(void)
{
	TIMER1n_Type *p = (TIMER1n_Type*)TIMER11;
	uint32_t    status;
	
	status = HAL_TIMER1n_GetMatchInterrupt(p);
	if (status)
	{
		//TO DO: Add your code from here.
				HAL_TIMER1n_ClearMatchInterrupt(p);
	}
}

//------------------------------------------------------
void Init_TIMER12(void)
{
	// One-shot use with no interrupt enabled, which is why TIMER12 has no handler in contrast to
	// its neighbours.
	TIMER1n_ONESHOTCFG_Type TIMER1n_Config;
	
	HAL_SCU_Timer1n_ClockConfig(TIMER1nCLK_PCLK);
	memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));
	TIMER1n_Config.CkSel = TIMER1n_MCCR1PCLK;
	TIMER1n_Config.Prescaler = 32 - 1;
	// 65535 is the largest value that fits in 16 bits.
	TIMER1n_Config.ADR = 65535;
	TIMER1n_Config.BDR = 500;
	TIMER1n_Config.StartLevel = TIMER1n_START_LOW;
	HAL_TIMER1n_Init((TIMER1n_Type *)TIMER12, TIMER1n_ONESHOT_MODE, &TIMER1n_Config);
	HAL_TIMER1n_ClearCounter(TIMER12);
	HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER12, ENABLE);
}

//------------------------------------------------------
void Init_TIMER13(void)
{
	TIMER1n_PWMCFG_Type TIMER1n_Config;
	
	HAL_SCU_Timer1n_ClockConfig(TIMER1nCLK_PCLK);
	memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));
	TIMER1n_Config.CkSel = TIMER1n_MCCR1PCLK;
	// Divides by 4096, written as 4095. ADR and BDR below count in these slow steps, so 78 stands
	// for 78 * 4096 = 319488 input clocks.
	TIMER1n_Config.Prescaler = 4096 - 1;
	TIMER1n_Config.ADR = 78;
	TIMER1n_Config.BDR = 1;
	TIMER1n_Config.StartLevel = TIMER1n_START_HIGH;
	HAL_TIMER1n_Init((TIMER1n_Type *)TIMER13, TIMER1n_PWM_MODE, &TIMER1n_Config);
	
	HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER13, TIMER1n_INTCFG_MIE, ENABLE);
	HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER13, TIMER1n_INTCFG_CIE, ENABLE);
	NVIC_SetPriority(TIMER13_IRQn, 3);
	NVIC_EnableIRQ(TIMER13_IRQn);
	HAL_TIMER1n_ClearCounter(TIMER13);
	HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER13, ENABLE);
}

void TIMER13_IRQHandler(void)
{
	TIMER1n_Type *p = (TIMER1n_Type*)TIMER13;
	uint32_t    status;
	
	status = HAL_TIMER1n_GetMatchInterrupt(p);
	if (status)
	{
		//TO DO: Add your code from here.
				HAL_TIMER1n_ClearMatchInterrupt(p);
	}
}

//------------------------------------------------------
void Init_TIMER20(void)
{
	TIMER2n_CAPTURECFG_Type TIMER2n_Config;
	
	// The struct is cleared before the fields are set. ADR is not assigned in this mode and so
	// stays zero.
	memset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));
	HAL_SCU_Timer20_ClockConfig(TIMER20CLK_MCCR2);
	// Capture mode has two selections: CAPCkSel names the signal to capture and CkSel the clock
	// that does the counting.
	TIMER2n_Config.CAPCkSel = TIMER2n_CAP_SOSC_CLK;
	TIMER2n_Config.CkSel = TIMER2n_MCCR2PCLK;
	// A divisor of 1 is written as 0, so the counter runs at the undivided clock.
	TIMER2n_Config.Prescaler = 1 - 1;
	TIMER2n_Config.ClrMode = TIMER2n_FALLING_EGDE;
	HAL_TIMER2n_Init((TIMER2n_Type *)TIMER20, TIMER2n_CAPTURE_MODE, &TIMER2n_Config);
	HAL_TIMER2n_ClearCaptureInterrupt(TIMER20);
	
	HAL_TIMER2n_ConfigInterrupt((TIMER2n_Type *)TIMER20, TIMER2n_CR_MATCH_INTR, ENABLE);
	HAL_TIMER2n_ConfigInterrupt((TIMER2n_Type *)TIMER20, TIMER2n_CR_CAPTURE_INTR, ENABLE);
	// On the NVIC a larger number is less urgent, so this handler yields to the ones set to 3 when
	// priority grouping allows preemption.
	NVIC_SetPriority(TIMER20_IRQn, 7);
	NVIC_EnableIRQ(TIMER20_IRQn);
	HAL_TIMER2n_ClearCounter((TIMER2n_Type *)TIMER20);
	HAL_TIMER2n_Cmd((TIMER2n_Type *)TIMER20, ENABLE);
}

void TIMER20_IRQHandler(void)
{
	TIMER2n_Type *p = (TIMER2n_Type*)TIMER20;
	uint32_t status;
	
	// Match and capture are tested one after the other and not as alternatives, so a single entry
	// can serve both. Each flag is cleared only in its own branch.
	status = HAL_TIMER2n_GetMatchInterrupt(p);
	if (status)
	{
		//TO DO: Add your code from here.
		
		HAL_TIMER2n_ClearMatchInterrupt(p);
	}
	
	// Read afresh after the match branch, so a capture that arrived in the meantime is served in
	// this entry too.
	status = HAL_TIMER2n_GetCaptureInterrupt(p);
	if (status)
	{
		//TO DO: Add your code from here.
		
		HAL_TIMER2n_ClearCaptureInterrupt(p);
	}
}

//------------------------------------------------------
void Init_TIMER21(void)
{
	TIMER2n_PERIODICCFG_Type TIMER2n_Config;
	
	memset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));
	// Counts the external EC2n input, so no SCU clock is chosen for this timer here.
	TIMER2n_Config.CkSel = TIMER2n_EC2n;
	TIMER2n_Config.Prescaler = 0 - 1;
	TIMER2n_Config.ADR = 0;
	TIMER2n_Config.StartLevel = TIMER2n_START_HIGH;
	HAL_TIMER2n_ClearCaptureInterrupt(TIMER21);
	HAL_TIMER2n_Init(TIMER21, TIMER2n_PERIODIC_MODE, &TIMER2n_Config);
	HAL_TIMER2n_ClearCounter((TIMER2n_Type *)TIMER21);
	HAL_TIMER2n_Cmd((TIMER2n_Type *)TIMER21, ENABLE);
}

//------------------------------------------------------
void Init_TIMER30(void)
{
	//TIMER3n_Type TIMER30_Config;
	
	SCU->PER1 |= (1 << 24);
	SCU->PCER1 |= (1 << 24);
	// Sets bit 17 of the clock select register while leaving the choices of other peripherals in
	// the same register alone.
	SCU->PPCLKSR |= (1 << 17);
	
	HAL_TIMER3n_Init(TIMER30);
	TIMER30->CR = 0x00000200;
	// 0x3E8 is 1000 and ADR, 0x1F4, is 500, so the A compare value sits at half the period value.
	TIMER30->PDR = 0x000003E8;
	TIMER30->ADR = 0x000001F4;
	TIMER30->BDR = 0x00000001;
	TIMER30->CDR = 0x00000001;
	TIMER30->PREDR = 32 - 1;
	TIMER30->DLY = 0x00000001;
	TIMER30->ADTCR = 0x00000008;
	// 0x3E6 is 998, two counts below the period value of 1000.
	TIMER30->ADTDR = 0x000003E6;
	TIMER30->OUTCR = 0x76A1A000;
	
	TIMER30->INTCR = 0x00000008;
	// No priority is set for this interrupt, so it keeps the one it has, which is 0 after reset.
	NVIC_EnableIRQ(TIMER30_IRQn);
	// Clears the seven low flags before the start, so events from before the set-up are not
	// reported.
	HAL_TIMER3n_ClearStatus_IT(TIMER30, 0x7F);
	HAL_TIMER3n_Start(TIMER30, TIMER30_ENABLE);
}

void TIMER30_IRQHandler(void)
{
	// Takes one snapshot of the flags. Code added in the branch must tell the sources apart from
	// this value, because the call at the end clears all seven together.
	uint32_t status = HAL_TIMER3n_GetStatus_IT((TIMER3n_Type*)TIMER30);
	if (status)
	{
		//TO DO: Add your code from here.
		
	}
	
	HAL_TIMER3n_ClearStatus_IT((TIMER3n_Type*)TIMER30, 0x7F);
}

//------------------------------------------------------
void Init_UART0(void)
{
	// Not cleared beforehand, so every field that HAL_UART_Init reads has to be assigned below.
	UART_CFG_Type UARTConfigStruct;
	
	UARTConfigStruct.Baud_rate = 115200;
	UARTConfigStruct.Databits = UART_DATABIT_8;
	UARTConfigStruct.Parity = UART_PARITY_EVEN;
	UARTConfigStruct.Stopbits = UART_STOPBIT_2;
	HAL_UART_Init((UART_Type *)UART0, &UARTConfigStruct);
	// Applied after HAL_UART_Init, so the general set-up comes first and the receive inversion is
	// added to it.
	HAL_UART_DataControlConfig((UART_Type *)UART0, UART_DATA_CONTROL_RXINV, ENABLE);
	
	HAL_UART_ConfigInterrupt((UART_Type *)UART0, UART_INTCFG_TXE, ENABLE);
	HAL_UART_ConfigInterrupt((UART_Type *)UART0, UART_INTCFG_RBR, ENABLE);
	NVIC_SetPriority(UART0_IRQn, 3);
	NVIC_EnableIRQ(UART0_IRQn);
}

void UART0_IRQHandler(void)
{
	UART_Type *p = (UART_Type*)UART0;
	uint32_t intsrc, tmp, tmp1;
	
	/* Determine the interrupt source */
	intsrc = p->IIR;
	// The masked ID names one interrupt source at a time, so at most one of the three branches
	// below runs per entry.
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
#ifdef _DEMO_UART_ECHO
		int rxdata = HAL_UART_ReceiveByte(p);
		// Compiled only with _DEMO_UART_ECHO; sends back the byte just taken from the receiver.
		HAL_UART_TransmitByte(p, rxdata);
#endif		
	}
	
	// Transmit Holding Empty
	if (tmp == UART_IIR_INTID_THRE)
	{
		//TO DO: Add your code from here. for Sending
		
	}
}

//------------------------------------------------------
void Init_UART1(void)
{
	// No interrupt is enabled for this port, so there is no UART1 handler below.
	UART_CFG_Type UARTConfigStruct;
	
	UARTConfigStruct.Baud_rate = 9600;
	UARTConfigStruct.Databits = UART_DATABIT_7;
	UARTConfigStruct.Parity = UART_PARITY_SP_1;
	UARTConfigStruct.Stopbits = UART_STOPBIT_1;
	HAL_UART_Init((UART_Type *)UART1, &UARTConfigStruct);
}

//------------------------------------------------------
void Init_USART10(void)
{
	USART_CFG_Type USTConfigStruct;
	
	memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));
	USTConfigStruct.Mode = USART_UART_MODE;
	USTConfigStruct.Baud_rate = 9600;
	USTConfigStruct.Databits = USART_DATABIT_8;
	USTConfigStruct.Parity = USART_PARITY_NONE;
	USTConfigStruct.Stopbits = USART_STOPBIT_1;
	HAL_USART_Init((USART_Type *)USART10, &USTConfigStruct);
	
	HAL_USART_DataControlConfig((USART_Type *)USART10, USART_CONTROL_USTTX8, ENABLE);
	HAL_USART_DataControlConfig((USART_Type *)USART10, USART_CONTROL_LOOPS, ENABLE);
	
	// Clears both low bits and then sets the wanted ones, so the result does not depend on what
	// HAL_USART_Init left there.
	USART10->CR1 &= ~0x3;
	USART10->CR1 |= 0x3;		// TXE, RXE bits
	USART10->CR2 |= (1 << 8);		// Set DBLS bit
	
	HAL_USART_ConfigInterrupt((USART_Type *)USART10, USART_INTCFG_TXC, ENABLE);
	HAL_USART_ConfigInterrupt((USART_Type *)USART10, USART_INTCFG_RXC, ENABLE);
	
	NVIC_SetPriority(USART10_IRQn, 3);
	NVIC_EnableIRQ(USART10_IRQn);
	
	// Enabled last, once the control bits and the interrupt are in place.
	HAL_USART_Enable((USART_Type *)USART10, ENABLE);
}

void USART10_IRQHandler(void)
{
	USART_Type	*p = (USART_Type*)USART10;
	uint32_t status = HAL_USART_GetStatus(p);
	// rxdata and txdata are cast to void below, so a build that uses neither gives no
	// unused-variable warning.
	uint32_t tmp, rxdata, txdata;
	(void)rxdata;
	(void)txdata;

	// Reception is tested before transmission and the two are alternatives. If both flags are set,
	// this entry handles the received byte and leaves the TXC flag standing.
	tmp = status & USART_SR_BITMASK;
   if (status)
   {
		// Receive Data Available or Character time-out
		if (tmp & USART_SR_RXC)
		{
			// Read even when the echo is compiled out, so the received byte is always taken from
			// the port.
			rxdata = HAL_USART_ReceiveByte(p);
			//TO DO: Add your code from here.
#ifdef _DEMO_USART_ECHO
			HAL_USART_TransmitByte(p, rxdata);
#endif
			
		}
		else if (tmp & USART_SR_TXC)		// Transmit Holding Empty
		{
			// The TXC flag is cleared by an explicit call, while the receive branch only reads the
			// data.
			HAL_USART_ClearStatus(p, USART_STATUS_TXC);
			//TO DO: Add your code from here.
			
		}
		else
		{
			//TO DO: Add your code from here.
			
		}
   }
}

//------------------------------------------------------
void Init_USART11(void)
{
	USART_CFG_Type USTConfigStruct;
	
	memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));
	// In SPI mode the order, ACK and edge fields below are filled in too; the UART set-up of
	// USART10 leaves them at zero.
	USTConfigStruct.Mode = USART_SPI_MODE;
	USTConfigStruct.Baud_rate = 1000000;
	USTConfigStruct.Databits = USART_DATABIT_8;
	USTConfigStruct.Parity = USART_PARITY_NONE;
	USTConfigStruct.Stopbits = USART_STOPBIT_1;
	USTConfigStruct.Order = USART_SPI_MSB;
	USTConfigStruct.ACK = USART_SPI_TX_FALLING;
	USTConfigStruct.Edge = USART_SPI_TX_LEADEDGE_SETUP;
	HAL_USART_Init(USART11, &USTConfigStruct);
	// The control bits for master mode and the select line are added after the general set-up and
	// before the port is enabled.
	HAL_USART_DataControlConfig(USART11, USART_CONTROL_MASTER, ENABLE);
	HAL_USART_DataControlConfig(USART11, USART_CONTROL_DISSCK, ENABLE);
	HAL_USART_DataControlConfig(USART11, USART_CONTROL_USTSSEN, ENABLE);
	HAL_USART_DataControlConfig((USART_Type *)USART11, USART_CONTROL_DISSCK, ENABLE);
	HAL_USART_DataControlConfig((USART_Type *)USART11, USART_CONTROL_FXCH, ENABLE);
	USART11->CR2 &= ~(1 << 8);		// Clear DBLS bit
	HAL_USART_Enable((USART_Type *)USART11, ENABLE);
}

//------------------------------------------------------
void Init_WatchTimer(void)
{
	// Interval 500.000(ms)
	WT_CFG_Type wtCfg;
	
	HAL_SCU_WT_ClockConfig(WTCLK_SOSC);
	// 2^14 = 16384 clocks of the 32768 Hz sub oscillator last 500 ms, and a constant of 0 counts
	// once.
	wtCfg.wtClkDiv = WT_DIV_2_14;
	wtCfg.wtTmrConst = 0x000;
	HAL_WT_Init(wtCfg);
	
	HAL_WT_ConfigInterrupt(ENABLE);
	NVIC_SetPriority(WT_IRQn, 3);
	NVIC_EnableIRQ(WT_IRQn);
	HAL_WT_Start(ENABLE);
}

void WT_IRQHandler(void)
{
	int32_t status;

	status = HAL_WT_GetStatus();
	// Bit 1 marks the match; other status bits are ignored here.
	if( status & 0x02 )     // Match Interrupt
	{
		//TO DO: Add your code from here.

		HAL_WT_ClearStatus();
	}
}

//------------------------------------------------------
void Init_WDT(void)
{
	// Interval 100.000(ms)
	WDT_CFG_Type wdtCfg;
	
	HAL_SCU_WDT_ClockConfig(WDTCLK_MCCR3);
	
	wdtCfg.wdtResetEn = ENABLE;
	wdtCfg.wdtClkDiv = WDT_DIV_4;
	// 0x61A7 is 24999, which counts 25000 steps of 4 clocks. These 100000 clocks last 100 ms at 1
	// MHz. The window constant below has the same value.
	wdtCfg.wdtTmrConst = 0x0061A7;
	wdtCfg.wdtWTmrConst = 0x0061A7;
	HAL_WDT_Init(wdtCfg);
	
	// Only the window interrupt is enabled here, while the reset was switched on in the
	// configuration above.
	HAL_WDT_ConfigInterrupt(WDT_INTCFG_WINMIEN, ENABLE);
	NVIC_SetPriority(WDT_IRQn, 3);
	NVIC_EnableIRQ(WDT_IRQn);
	HAL_WDT_Start(ENABLE);
}

void WDT_IRQHandler(void)
{
	int32_t status;
	
	// Both branches work from this one reading, and each clears just its own bit: 1 for the match
	// and 2 for the window.
	status = HAL_WDT_GetStatus();
	if ( status & 0x01 )     // Match Interrupt
	{
		//TO DO: Add your code from here.
		
		HAL_WDT_ClearStatus( 1 );
	}
	if ( status & 0x02 )     // Window Interrupt
	{
		//TO DO: Add your code from here.
		
		HAL_WDT_ClearStatus( 2 );
		// Restarts the count from the window interrupt. As the reset is enabled, removing this
		// call means the counter has to be reloaded elsewhere in time.
		HAL_WDT_ReloadTimeCounter();
	}
}

