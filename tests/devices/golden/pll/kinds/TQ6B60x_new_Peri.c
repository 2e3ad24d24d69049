//------------------------------------------------------
void Init_TIMER10(void)
{
	TIMER1n_PERIODICCFG_Type TIMER1n_Config;
	
	HAL_SCU_Timer1n_ClockConfig(TIMER1nCLK_MCCR1);
	// Clears the whole struct first, so a field that is not assigned below reaches
	// HAL_TIMER1n_Init as zero.
	memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));
	TIMER1n_Config.CkSel = TIMER1n_MCCR1PCLK;
	TIMER1n_Config.Prescaler = 0 - 1;
	TIMER1n_Config.ADR = 0;
	TIMER1n_Config.StartLevel = TIMER1n_START_HIGH;
	HAL_TIMER1n_Init((TIMER1n_Type *)TIMER10, TIMER1n_PERIODIC_MODE, &TIMER1n_Config);
	HAL_TIMER1n_ClearCounter(TIMER10);
	// Started last, once the mode is set and the counter cleared.
	HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER10, ENABLE);
}

//------------------------------------------------------
void Init_TIMER20(void)
{
	TIMER2n_PERIODICCFG_Type TIMER2n_Config;
	
	HAL_SCU_Timer20_ClockConfig(TIMER20CLK_MCCR2);
	memset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));
	TIMER2n_Config.CkSel = TIMER2n_MCCR2PCLK;
	TIMER2n_Config.Prescaler = 0 - 1;
	TIMER2n_Config.ADR = 0;
	TIMER2n_Config.StartLevel = TIMER2n_START_HIGH;
	// Drops a capture flag left from earlier use before the mode is set.
	HAL_TIMER2n_ClearCaptureInterrupt(TIMER20);
	HAL_TIMER2n_Init(TIMER20, TIMER2n_PERIODIC_MODE, &TIMER2n_Config);
	HAL_TIMER2n_ClearCounter((TIMER2n_Type *)TIMER20);
	HAL_TIMER2n_Cmd((TIMER2n_Type *)TIMER20, ENABLE);
}

//------------------------------------------------------
void Init_TIMER21(void)
{
	TIMER2n_PERIODICCFG_Type TIMER2n_Config;
	
	// No SCU clock call is made here; Init_TIMER20, which Init.c runs just before, makes the one
	// that selects TIMER20CLK_MCCR2.
	memset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));
	TIMER2n_Config.CkSel = TIMER2n_MCCR2PCLK;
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
	// Bit 24 goes on in both PER1 and PCER1 before any TIMER30 register is written.
	SCU->PCER1 |= (1 << 24);
	SCU->PPCLKSR &= ~(1 << 17);
	
	HAL_TIMER3n_Init(TIMER30);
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
	// 0x7F clears the seven low status flags just before the start, so an old event is not taken
	// for a new one.
	HAL_TIMER3n_ClearStatus_IT(TIMER30, 0x7F);
	HAL_TIMER3n_Start(TIMER30, TIMER30_ENABLE);
}

//------------------------------------------------------
void Init_UART0(void)
{
	// This local struct is not cleared, so every field that HAL_UART_Init reads has to be assigned
	// here.
	UART_CFG_Type UARTConfigStruct;
	
	UARTConfigStruct.Baud_rate = 9600;
	UARTConfigStruct.Databits = UART_DATABIT_8;
	UARTConfigStruct.Parity = UART_PARITY_NONE;
	UARTConfigStruct.Stopbits = UART_STOPBIT_1;
	HAL_UART_Init((UART_Type *)UART0, &UARTConfigStruct);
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
	// Changes bit 8 alone, after HAL_USART_Init has set up the port and before it is enabled.
	USART10->CR2 &= ~(1 << 8);		// Clear DBLS bit
	HAL_USART_Enable((USART_Type *)USART10, ENABLE);
}

//------------------------------------------------------
void Init_WatchTimer(void)
{
	// Interval 0.256(ms)
	WT_CFG_Type wtCfg;
	
	HAL_SCU_WT_ClockConfig(WTCLK_MCCR3);
	// The divider gives 2^7 = 128 clocks and a constant of 0 counts once, so 0.256 ms corresponds
	// to a 500 kHz input.
	wtCfg.wtClkDiv = WT_DIV_2_7;
	wtCfg.wtTmrConst = 0x000;
	HAL_WT_Init(wtCfg);
	HAL_WT_Start(ENABLE);
}

//------------------------------------------------------
void Init_WDT(void)
{
	// Interval 0.256(ms)
	WDT_CFG_Type wdtCfg;
	
	HAL_SCU_WDT_ClockConfig(WDTCLK_WDTRC);
	
	wdtCfg.wdtResetEn = DISABLE;
	wdtCfg.wdtClkDiv = WDT_DIV_4;
	// A constant of 1 counts two steps of 4 clocks, so the interval is 8 clocks and 0.256 ms
	// corresponds to a 31.25 kHz input.
	wdtCfg.wdtTmrConst = 0x000001;
	wdtCfg.wdtWTmrConst = 0x000001;
	HAL_WDT_Init(wdtCfg);
	
	HAL_WDT_Start(ENABLE);
}

