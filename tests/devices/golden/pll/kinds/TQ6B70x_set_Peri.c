//------------------------------------------------------
void Init_WatchTimer(void)
{
	// Interval 4.096(ms)
	WT_CFG_Type wtCfg;
	
	// At 31.25 kHz, 2^7 = 128 clocks take 4.096 ms, and the constant 0 means a single count. The
	// watchdog interval below fits the same clock rate.
	SCU_SetWtClk(WTCLK_WDTRC);
	wtCfg.wtClkDiv = WT_DIV_2_7;
	wtCfg.wtTmrConst = 0x000;
	WT_Init(wtCfg);
	
	// The source and the NVIC line are opened before the timer starts, so the first match is not
	// missed.
	WT_IntConfig(ENABLE);
	NVIC_SetPriority(WT_IRQn, 3);
	NVIC_EnableIRQ(WT_IRQn);
	WT_Start(ENABLE);
}

// Works from one status read and clears only if bit 1 was set. Put application code ahead of the
// clear and keep it well below the 4.096 ms interval, or matches will run together.
void WT_IRQHandler(void)
{
	int32_t status;
	
	status = WT_GetStatus();
	if( status & 0x02 )     // Match Interrupt
	{
		//TO DO: Add your code from here.
		
		WT_ClearStatus();
	}
}

//------------------------------------------------------
void Init_WDT(void)
{
	// Interval 99.968(ms)
	WDT_CFG_Type wdtCfg;
	
	// 0x30C is 780, so the watchdog runs 781 counts of 4 clocks: 3124 / 31250 s = 99.968 ms.
	SCU_SetWdtClk(WDTCLK_WDTRC);
	
	wdtCfg.wdtResetEn = DISABLE;
	wdtCfg.wdtClkDiv = WDT_DIV_4;
	wdtCfg.wdtTmrConst = 0x00030C;
	wdtCfg.wdtWTmrConst = 0x00030C;
	WDT_Init(wdtCfg);
	
	// Only the UNFIEN source is enabled. The window source is not, although the handler has a
	// branch for it.
	WDT_IntConfig(WDT_INTCFG_UNFIEN, ENABLE);
	NVIC_SetPriority(WDT_IRQn, 3);
	NVIC_EnableIRQ(WDT_IRQn);
	WDT_Start(ENABLE);
}

// Bits 0 and 1 are checked independently on one snapshot, and each branch clears its own flag by
// passing that bit's value, 1 or 2.
void WDT_IRQHandler(void)
{
	int32_t status;
	
	status = WDT_GetStatus();
	if ( status & 0x01 )     // Match Interrupt
	{
		//TO DO: Add your code from here.
		
		WDT_ClearStatus( 1 );
	}
	if ( status & 0x02 )     // Window Interrupt
	{
		//TO DO: Add your code from here.
		
		WDT_ClearStatus( 2 );
		// The counter is reloaded only in the window branch, which begins a new watchdog period.
		// The match branch just acknowledges its flag.
		WDT_ReloadTimeCounter();
	}
}

//------------------------------------------------------
void Init_TIMER10(void)
{
	TIMER1n_PERIODICCFG_Type T1n_Config;
	
	// T1NCLK_PCLK feeds the input that CkSel picks below. The call has no instance argument, and
	// Init_TIMER11 and Init_TIMER13 pass the same value, so their order does not matter.
	SCU_SetTimer1nClk(T1NCLK_PCLK);
	memset((void*)&T1n_Config, 0, sizeof(T1n_Config));
	T1n_Config.CkSel = TIMER1n_MCCR1PCLK;
	// Divides by 48, and with ADR = 1000 a match comes about every 48000 clocks. For example, a 48
	// MHz PCLK would give 1 us per count and about 1 ms per match.
	T1n_Config.Prescaler = 48 - 1;
	T1n_Config.ADR = 1000;
	T1n_Config.StartLevel = TIMER1n_START_HIGH;
	TIMER1n_Init(TIMER10, TIMER1n_PERIODIC_MODE, &T1n_Config);
	
	TIMER1n_IntConfig(TIMER10, TIMER1n_INTCFG_MIE, ENABLE);
	NVIC_SetPriority(TIMER10_IRQn, 3);
	NVIC_EnableIRQ(TIMER10_IRQn);
	TIMER1n_ClrCnt(TIMER10);
	TIMER1n_Cmd(TIMER10, ENABLE);
}

// Only the match flag is examined, which suits the single MIE source enabled in Init_TIMER10.
// Enabling another source would also need a branch here to clear it.
void TIMER10_IRQHandler(void)
{
	TIMER1n_Type *p = (TIMER1n_Type*)TIMER10;
	uint32_t    status;
	
	status = TIMER1nMaInt_GetFg(p);
	if (status)
	{
		//TO DO: Add your code from here.
		
		TIMER1nMaInt_ClrFg(p);
	}
}

//------------------------------------------------------
void Init_TIMER11(void)
{
	TIMER1n_CAPTURECFG_Type T1n_Config;
	
	SCU_SetTimer1nClk(T1NCLK_PCLK);
	memset((void*)&T1n_Config, 0, sizeof(T1n_Config));
	T1n_Config.CkSel = TIMER1n_MCCR1PCLK;
	T1n_Config.Prescaler = 48 - 1;
	T1n_Config.ADR = 1;
	// ClrMode selects the rising edge, so a captured value measures the time from one rising edge
	// to the next, in steps of 48 clocks.
	T1n_Config.ClrMode = TIMER1n_RISING_EGDE;
	TIMER1n_Init(TIMER11, TIMER1n_CAPTURE_MODE, &T1n_Config);
	// Drops a stale capture flag before the capture interrupt is enabled, so it cannot fire
	// without an edge.
	TIMER1nCapInt_ClrFg(TIMER11);
	
	TIMER1n_IntConfig(TIMER11, TIMER1n_INTCFG_CIE, ENABLE);
	NVIC_SetPriority(TIMER11_IRQn, 3);
	NVIC_EnableIRQ(TIMER11_IRQn);
	TIMER1n_ClrCnt(TIMER11);
	TIMER1n_Cmd(TIMER11, ENABLE);
}

void TIMER11_IRQHandler(void)
{
	TIMER1n_Type *p = (TIMER1n_Type*)TIMER11;
	uint32_t    status;
	
	status = TIMER1nMaInt_GetFg(p);
	if (status)
	{
		//TO DO: Add your code from here.
		
		TIMER1nMaInt_ClrFg(p);
	}
}

//------------------------------------------------------
void Init_TIMER12(void)
{
	TIMER1n_ONESHOTCFG_Type T1n_Config;
	
	memset((void*)&T1n_Config, 0, sizeof(T1n_Config));
	// The timer counts the external ECn input, so no SCU clock selection is made in this function.
	T1n_Config.CkSel = TIMER1n_ECn;
	T1n_Config.Prescaler = 0 - 1;
	T1n_Config.ADR = 0;
	T1n_Config.BDR = 0;
	T1n_Config.StartLevel = TIMER1n_START_HIGH;
	TIMER1n_Init(TIMER12, TIMER1n_ONESHOT_MODE, &T1n_Config);
	TIMER1n_ClrCnt(TIMER12);
	TIMER1n_Cmd(TIMER12, ENABLE);
}

//------------------------------------------------------
void Init_TIMER13(void)
{
	TIMER1n_PWMCFG_Type T1n_Config;
	
	SCU_SetTimer1nClk(T1NCLK_PCLK);
	memset((void*)&T1n_Config, 0, sizeof(T1n_Config));
	T1n_Config.CkSel = TIMER1n_MCCR1PCLK;
	T1n_Config.Prescaler = 48 - 1;
	// The period is 2000 counts and BDR = 1000 puts the switch point in the middle, a 50% duty
	// cycle. With the divide-by-48 prescaler one period is about 96000 clocks.
	T1n_Config.ADR = 2000;
	T1n_Config.BDR = 1000;
	T1n_Config.StartLevel = TIMER1n_START_LOW;
	TIMER1n_Init(TIMER13, TIMER1n_PWM_MODE, &T1n_Config);
	TIMER1n_ClrCnt(TIMER13);
	TIMER1n_Cmd(TIMER13, ENABLE);
}

//------------------------------------------------------
void Init_TIMER20(void)
{
	TIMER2n_CAPTURECFG_Type T2n_Config;
	
	memset((void*)&T2n_Config, 0, sizeof(T2n_Config));
	SCU_SetTimer20Clk(T20CLK_PCLK);
	// Two different signals are involved: CAPCkSel names the one whose edges trigger a capture,
	// and CkSel names the one being counted. The result is the number of EC2n counts per WDTRC
	// cycle, restarted at falling edges.
	T2n_Config.CAPCkSel = TIMER2n_CAP_WDTRC_CLK;
	T2n_Config.CkSel = TIMER2n_EC2n;
	T2n_Config.Prescaler = 0 - 1;
	T2n_Config.ClrMode = TIMER2n_FALLING_EGDE;
	TIMER2n_Init(TIMER20, TIMER2n_CAPTURE_MODE, &T2n_Config);
	TIMER2nCapInt_ClrFg(TIMER20);
	
	// Only the capture source is enabled. Its old flag was cleared just above, so the line opens
	// with nothing pending from it.
	TIMER2n_IntConfig(TIMER20, TIMER2n_CR_CAPTURE_INTR, ENABLE);
	NVIC_SetPriority(TIMER20_IRQn, 7);
	NVIC_EnableIRQ(TIMER20_IRQn);
	TIMER2n_ClrCnt(TIMER20);
	TIMER2n_Cmd(TIMER20, ENABLE);
}

// Match and capture have separate flag calls, so status is reused for the second test. Both are
// checked on each entry, which lets one interrupt serve both.
void TIMER20_IRQHandler(void)
{
	TIMER2n_Type *p = (TIMER2n_Type*)TIMER20;
	uint32_t status;
	
	status = TIMER2nMaInt_GetFg(p);
	if (status)
	{
		//TO DO: Add your code from here.
		
		TIMER2nMaInt_ClrFg(p);
	}
	
	status = TIMER2nCapInt_GetFg(p);
	if (status)
	{
		//TO DO: Add your code from here.
		
		TIMER2nCapInt_ClrFg(p);
	}
}

//------------------------------------------------------
void Init_TIMER21(void)
{
	TIMER2n_PERIODICCFG_Type T2n_Config;
	
	memset((void*)&T2n_Config, 0, sizeof(T2n_Config));
	// No SCU call is made here, so the count rate depends on the clock source already selected for
	// this input.
	T2n_Config.CkSel = TIMER2n_MCCR2PCLK;
	T2n_Config.Prescaler = 48 - 1;
	// With the divide-by-48 prescaler this is about 480 million clocks per match, or about 10 s if
	// the input were 48 MHz. The value needs a 32-bit counter, as it is far above 65535.
	T2n_Config.ADR = 10000000;
	T2n_Config.StartLevel = TIMER2n_START_HIGH;
	TIMER2nCapInt_ClrFg(TIMER21);
	TIMER2n_Init(TIMER21, TIMER2n_PERIODIC_MODE, &T2n_Config);
	
	TIMER2n_IntConfig(TIMER21, TIMER2n_CR_MATCH_INTR, ENABLE);
	NVIC_SetPriority(TIMER21_IRQn, 7);
	NVIC_EnableIRQ(TIMER21_IRQn);
	TIMER2n_ClrCnt(TIMER21);
	TIMER2n_Cmd(TIMER21, ENABLE);
}

// Init_TIMER21 enables only the match source. The capture test still runs on each entry and clears
// that flag if it happens to be set.
void TIMER21_IRQHandler(void)
{
	TIMER2n_Type *p = (TIMER2n_Type*)TIMER21;
	uint32_t status;
	
	status = TIMER2nMaInt_GetFg(p);
	if (status)
	{
		//TO DO: Add your code from here.
		
		TIMER2nMaInt_ClrFg(p);
	}
	
	status = TIMER2nCapInt_GetFg(p);
	if (status)
	{
		//TO DO: Add your code from here.
		
		TIMER2nCapInt_ClrFg(p);
	}
}

//------------------------------------------------------
void Init_TIMER30(void)
{
	//TIMER3n_Type T3n_Config;
	
	SCU->PER1 |= (1 << 24);
	// The enable bits come first because the register writes below need the block to be powered
	// and clocked.
	SCU->PCER1 |= (1 << 24);
	// Sets bit 17 without disturbing the clock selections in the other bits.
	SCU->PPCLKSR |= (1 << 17);
	
	Timer30_Init(TIMER30);
	TIMER30->CR = 0x00000400;
	// 0x3E8 is 1000 and the ADR value 0xFA is 250, so channel A switches at 25% of the period. B
	// and C are at 1 count, or 0.1%.
	TIMER30->PDR = 0x000003E8;
	TIMER30->ADR = 0x000000FA;
	TIMER30->BDR = 0x00000001;
	TIMER30->CDR = 0x00000001;
	// Divides by 48, so a 1000-count period is about 48000 timer clocks.
	TIMER30->PREDR = 48 - 1;
	TIMER30->DLY = 0x00000001;
	TIMER30->ADTCR = 0x00000000;
	TIMER30->ADTDR = 0x00000001;
	TIMER30->OUTCR = 0x76A12004;
	
	// Replaces the whole register and leaves bit 2 as the only one set, so a further interrupt
	// source has to be added to this value.
	TIMER30->INTCR = 0x00000004;
	NVIC_EnableIRQ(TIMER30_IRQn);
	T30_ClearStatus(TIMER30, 0x7F);
	T30_Start(TIMER30, T30_ENABLE);
}

// The flags are copied to status first, and the final clear wipes all seven with a fixed mask.
// Added code has to test the copy, because the hardware flags are gone after the clear.
void TIMER30_IRQHandler(void)
{
	uint32_t status = T30_GetStatus((TIMER3n_Type*)TIMER30);
	if (status)
	{
		//TO DO: Add your code from here.
		
	}
	
	T30_ClearStatus((TIMER3n_Type*)TIMER30, 0x7F);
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
	USART_Init(USART10, &USTConfigStruct);
	
	USART_DataControlConfig((USART_Type *)USART10, USART_CONTROL_USTTX8, ENABLE);
	
	// The two low bits form one setting: both are cleared, then bit 0 alone is set, so 11 or 10
	// ends as 01. This follows USART_Init so that its choice is overridden.
	USART10->CR1 &= ~0x3;
	USART10->CR1 |= 0x1;		// TXE, RXE bits
	// Sets bit 8, where Init_USART11 to Init_USART13 clear it.
	USART10->CR2 |= (1 << 8);		// Set DBLS bit
	USART_Enable((USART_Type *)USART10, ENABLE);
}

//------------------------------------------------------
void Init_USART11(void)
{
	USART_CFG_Type USTConfigStruct;
	
	memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));
	USTConfigStruct.Mode = USART_SYNC_MODE;
	USTConfigStruct.Baud_rate = 9600;
	USTConfigStruct.Databits = USART_DATABIT_8;
	USTConfigStruct.Parity = USART_PARITY_NONE;
	USTConfigStruct.Stopbits = USART_STOPBIT_1;
	USART_Init(USART11, &USTConfigStruct);
	// Master role and DISSCK are applied before the port is enabled, so the clock behaviour is
	// settled before the first transfer.
	USART_DataControlConfig(USART11, USART_CONTROL_MASTER, ENABLE);
	USART_DataControlConfig(USART11, USART_CONTROL_DISSCK, ENABLE);
	USART11->CR2 &= ~(1 << 8);		// Clear DBLS bit
	USART_Enable((USART_Type *)USART11, ENABLE);
}

//------------------------------------------------------
void Init_USART12(void)
{
	USART_CFG_Type USTConfigStruct;
	
	memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));
	USTConfigStruct.Mode = USART_SPI_MODE;
	USTConfigStruct.Baud_rate = 9600;
	USTConfigStruct.Databits = USART_DATABIT_8;
	USTConfigStruct.Parity = USART_PARITY_NONE;
	USTConfigStruct.Stopbits = USART_STOPBIT_1;
	USTConfigStruct.Order = USART_SPI_LSB;
	USTConfigStruct.ACK = USART_SPI_TX_RISING;
	USTConfigStruct.Edge = USART_SPI_TX_LEADEDGE_SAMPLE;
	USART_Init(USART12, &USTConfigStruct);
	// The options are first switched off to reach a known state, then the wanted ones are turned
	// on. The net result is DISSCK and FXCH on, MASTER and USTSSEN off, so the port acts as an SPI
	// slave.
	USART_DataControlConfig(USART12, USART_CONTROL_MASTER, DISABLE);
	USART_DataControlConfig(USART12, USART_CONTROL_DISSCK, DISABLE);
	USART_DataControlConfig(USART12, USART_CONTROL_USTSSEN, DISABLE);
	USART_DataControlConfig((USART_Type *)USART12, USART_CONTROL_DISSCK, ENABLE);
	USART_DataControlConfig((USART_Type *)USART12, USART_CONTROL_FXCH, ENABLE);
	USART12->CR2 &= ~(1 << 8);		// Clear DBLS bit
	
	// Only the WAKE source is enabled here, not receive or transmit complete.
	USART_IntConfig((USART_Type *)USART12, USART_INTCFG_WAKE, ENABLE);
	
	// USART12 and USART13 share this interrupt line, so the priority applies to both. Init_USART13
	// sets the same value; keep them equal, or the later call wins.
	NVIC_SetPriority(USART12_13_IRQn, 3);
	NVIC_EnableIRQ(USART12_13_IRQn);
	
	USART_Enable((USART_Type *)USART12, ENABLE);
}

// Runs as a plain function called from USART12_13_IRQHandler. Receive is tested before transmit in
// an if/else chain, so when both flags are set only the receive branch runs in this pass.
void USART12_IRQHandler(void)
{
	USART_Type	*p = (USART_Type*)USART12;
	uint32_t status = USART_GetStatus(p);
	uint32_t tmp, rxdata, txdata;
	(void)rxdata;
	(void)txdata;

	// The branches test the masked copy, but the outer check uses the full status. A status with
	// only bits outside the mask therefore ends in the last else branch.
	tmp = status & USART_SR_BITMASK;
   if (status)
   {
		// Receive Data Available or Character time-out
		if (tmp & USART_SR_RXC)
		{
			rxdata = USART_ReceiveByte(p);
			//TO DO: Add your code from here.
#ifdef _DEMO_USART_ECHO
			USART_SendByte(p, rxdata);
#endif
			
		}
		else if (tmp & USART_SR_TXC)		// Transmit Holding Empty
		{
			// Transmit complete is cleared explicitly, while the receive branch simply reads the
			// byte.
			USART_ClearStatus(p, USART_STATUS_TXC);
			//TO DO: Add your code from here.
			
		}
		else
		{
			//TO DO: Add your code from here.
			
		}
   }
}

//------------------------------------------------------
void Init_USART13(void)
{
	USART_CFG_Type USTConfigStruct;
	
	memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));
	USTConfigStruct.Mode = USART_UART_MODE;
	USTConfigStruct.Baud_rate = 9600;
	USTConfigStruct.Databits = USART_DATABIT_8;
	USTConfigStruct.Parity = USART_PARITY_NONE;
	USTConfigStruct.Stopbits = USART_STOPBIT_1;
	USART_Init(USART13, &USTConfigStruct);
	USART13->CR2 &= ~(1 << 8);		// Clear DBLS bit
	
	// Receive complete is the only source enabled for USART13.
	USART_IntConfig((USART_Type *)USART13, USART_INTCFG_RXC, ENABLE);
	
	NVIC_SetPriority(USART12_13_IRQn, 3);
	NVIC_EnableIRQ(USART12_13_IRQn);
	
	USART_Enable((USART_Type *)USART13, ENABLE);
}

// Same structure as USART12_IRQHandler for the other port. When the shared line fired for USART12
// and this status is zero, it returns without doing anything.
void USART13_IRQHandler(void)
{
	USART_Type	*p = (USART_Type*)USART13;
	uint32_t status = USART_GetStatus(p);
	uint32_t tmp, rxdata, txdata;
	(void)rxdata;
	(void)txdata;

	tmp = status & USART_SR_BITMASK;
   if (status)
   {
		// Receive Data Available or Character time-out
		if (tmp & USART_SR_RXC)
		{
			rxdata = USART_ReceiveByte(p);
			//TO DO: Add your code from here.
#ifdef _DEMO_USART_ECHO
			USART_SendByte(p, rxdata);
#endif
			
		}
		else if (tmp & USART_SR_TXC)		// Transmit Holding Empty
		{
			USART_ClearStatus(p, USART_STATUS_TXC);
			//TO DO: Add your code from here.
			
		}
		else
		{
			//TO DO: Add your code from here.
			
		}
   }
}

// The line does not say which port raised it, so both handlers are called and each checks its own
// status. Both must stay in place as long as either port uses interrupts.
void USART12_13_IRQHandler(void)
{
	USART12_IRQHandler();
	USART13_IRQHandler();
}

//------------------------------------------------------
void Init_UART0(void)
{
	UART_CFG_Type UARTConfigStruct;
	
	// A character takes 1 start, 7 data, 1 parity and 1 stop bit, so 10 bits, and 19200 baud
	// carries at most 1920 characters per second.
	UARTConfigStruct.Baud_rate = 19200;
	UARTConfigStruct.Databits = UART_DATABIT_7;
	UARTConfigStruct.Parity = UART_PARITY_ODD;
	UARTConfigStruct.Stopbits = UART_STOPBIT_1;
	UART_Init(UART0, &UARTConfigStruct);
	// Transmit inversion is applied after UART_Init. The receiving side has to expect the inverted
	// level.
	UART_DataControlConfig(UART0, UART_DATA_CONTROL_TXINV, ENABLE);
	
	// Four sources are enabled on the one UART0 line, and the handler separates them by interrupt
	// identification.
	UART_IntConfig(UART0, UART_INTCFG_TXE, ENABLE);
	UART_IntConfig(UART0, UART_INTCFG_RLS, ENABLE);
	UART_IntConfig(UART0, UART_INTCFG_THRE, ENABLE);
	UART_IntConfig(UART0, UART_INTCFG_RBR, ENABLE);
	NVIC_SetPriority(UART0_IRQn, 3);
	NVIC_EnableIRQ(UART0_IRQn);
}

// IIR is read once and the decision rests on that copy, since reading it can change the pending
// state on 16550-style UARTs. For line status, LSR is reduced to the overrun, parity, framing and
// break bits, so plain ready or empty bits do not count as errors.
void UART0_IRQHandler(void)
{
	UART_Type *p = (UART_Type*)UART0;
	uint32_t intsrc, tmp, tmp1;
	
	/* Determine the interrupt source */
	intsrc = p->IIR;
	// The masked field holds one identification code, not a set of flags, so it is compared with
	// == and at most one of the branches runs per entry.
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
		int rxdata = UART_ReceiveByte(p);
		// Sends the received byte straight back, and only in builds that define _DEMO_UART_ECHO.
		// Without it the receive branch is empty and application code has to read the byte.
		UART_SendByte(p, rxdata);
#endif		
	}
	
	// Transmit Holding Empty
	if (tmp == UART_IIR_INTID_THRE)
	{
		//TO DO: Add your code from here. for Sending
		
	}
}

