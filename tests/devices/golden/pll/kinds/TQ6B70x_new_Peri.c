//------------------------------------------------------
void Init_WatchTimer(void)
{
	// Interval 0.256(ms)
	WT_CFG_Type wtCfg;
	
	// One count takes 2^7 = 128 clocks and the constant 0 means one count, so the noted 0.256 ms
	// corresponds to a 500 kHz input.
	SCU_SetWtClk(WTCLK_MCCR3);
	wtCfg.wtClkDiv = WT_DIV_2_7;
	wtCfg.wtTmrConst = 0x000;
	// The struct is passed by value, so changing wtCfg after this call has no effect on the timer.
	WT_Init(wtCfg);
	WT_Start(ENABLE);
}

//------------------------------------------------------
void Init_WDT(void)
{
	// Interval 0.256(ms)
	WDT_CFG_Type wdtCfg;
	
	SCU_SetWdtClk(WDTCLK_WDTRC);
	
	wdtCfg.wdtResetEn = DISABLE;
	wdtCfg.wdtClkDiv = WDT_DIV_4;
	// A constant of 1 means two counts of 4 clocks, and 8 clocks at 31.25 kHz last 0.256 ms.
	wdtCfg.wdtTmrConst = 0x000001;
	wdtCfg.wdtWTmrConst = 0x000001;
	WDT_Init(wdtCfg);
	
	WDT_Start(ENABLE);
}

//------------------------------------------------------
void Init_TIMER10(void)
{
	TIMER1n_PERIODICCFG_Type T1n_Config;
	
	SCU_SetTimer1nClk(T1NCLK_MCCR1);
	memset((void*)&T1n_Config, 0, sizeof(T1n_Config));
	// The clock is picked in two stages: the SCU call chooses the source, and CkSel makes the
	// timer use that SCU-selected input.
	T1n_Config.CkSel = TIMER1n_MCCR1PCLK;
	T1n_Config.Prescaler = 0 - 1;
	T1n_Config.ADR = 0;
	T1n_Config.StartLevel = TIMER1n_START_HIGH;
	TIMER1n_Init(TIMER10, TIMER1n_PERIODIC_MODE, &T1n_Config);
	TIMER1n_ClrCnt(TIMER10);
	TIMER1n_Cmd(TIMER10, ENABLE);
}

//------------------------------------------------------
void Init_TIMER20(void)
{
	TIMER2n_PERIODICCFG_Type T2n_Config;
	
	// The SCU source is set before TIMER2n_Init, so the timer never runs from the previous one.
	SCU_SetTimer20Clk(T20CLK_MCCR2);
	memset((void*)&T2n_Config, 0, sizeof(T2n_Config));
	T2n_Config.CkSel = TIMER2n_MCCR2PCLK;
	T2n_Config.Prescaler = 0 - 1;
	T2n_Config.ADR = 0;
	T2n_Config.StartLevel = TIMER2n_START_HIGH;
	TIMER2nCapInt_ClrFg(TIMER20);
	TIMER2n_Init(TIMER20, TIMER2n_PERIODIC_MODE, &T2n_Config);
	TIMER2n_ClrCnt(TIMER20);
	TIMER2n_Cmd(TIMER20, ENABLE);
}

//------------------------------------------------------
void Init_TIMER21(void)
{
	TIMER2n_PERIODICCFG_Type T2n_Config;
	
	memset((void*)&T2n_Config, 0, sizeof(T2n_Config));
	// TIMER21 selects the same input as TIMER20 but makes no SCU call of its own.
	T2n_Config.CkSel = TIMER2n_MCCR2PCLK;
	T2n_Config.Prescaler = 0 - 1;
	T2n_Config.ADR = 0;
	T2n_Config.StartLevel = TIMER2n_START_HIGH;
	TIMER2nCapInt_ClrFg(TIMER21);
	TIMER2n_Init(TIMER21, TIMER2n_PERIODIC_MODE, &T2n_Config);
	TIMER2n_ClrCnt(TIMER21);
	TIMER2n_Cmd(TIMER21, ENABLE);
}

//------------------------------------------------------
void Init_TIMER30(void)
{
	//TIMER3n_Type T3n_Config;
	
	SCU->PER1 |= (1 << 24);
	// Bit 24 is set in both PER1 and PCER1 before the TIMER30 registers are touched, since a
	// peripheral that is not enabled and clocked does not take register writes.
	SCU->PCER1 |= (1 << 24);
	SCU->PPCLKSR &= ~(1 << 17);
	
	Timer30_Init(TIMER30);
	// The registers are written directly after Timer30_Init, so these values are the ones in force
	// at the start.
	TIMER30->CR = 0x00000000;
	TIMER30->PDR = 0x00000000;
	TIMER30->ADR = 0x00000000;
	TIMER30->BDR = 0x00000000;
	TIMER30->CDR = 0x00000000;
	TIMER30->PREDR = 0 - 1;
	TIMER30->DLY = 0x00000000;
	TIMER30->ADTCR = 0x00000000;
	TIMER30->ADTDR = 0x00000000;
	TIMER30->OUTCR = 0x76A10000;
	T30_ClearStatus(TIMER30, 0x7F);
	T30_Start(TIMER30, T30_ENABLE);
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
	// Changes one bit (mask 0x100) and keeps the rest of what USART_Init left in CR2.
	USART10->CR2 &= ~(1 << 8);		// Clear DBLS bit
	USART_Enable((USART_Type *)USART10, ENABLE);
}

//------------------------------------------------------
void Init_UART0(void)
{
	UART_CFG_Type UARTConfigStruct;
	
	UARTConfigStruct.Baud_rate = 9600;
	UARTConfigStruct.Databits = UART_DATABIT_8;
	UARTConfigStruct.Parity = UART_PARITY_NONE;
	UARTConfigStruct.Stopbits = UART_STOPBIT_1;
	// The setup ends here, with no interrupt and no separate enable call.
	UART_Init(UART0, &UARTConfigStruct);
}

