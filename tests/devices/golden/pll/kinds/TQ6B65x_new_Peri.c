//------------------------------------------------------
void Init_WatchTimer(void)
{
	// Interval 0.256(ms)
	WT_CFG_Type wtCfg;
	
	// The clock source is chosen before the timer is set up and started. The 0.256 ms note fits a
	// 500 kHz input: 2^7 = 128 clocks per count, and match value 0 gives one count, so 128 /
	// 500000 s = 0.256 ms.
	HAL_SCU_WT_ClockConfig(WTCLK_MCCR3);
	wtCfg.ClockDivider = WT_DIVIDER_2_7;
	wtCfg.MatchData = 0x000;
	HAL_WT_Init(&wtCfg);
	HAL_WT_Start();
}

//------------------------------------------------------
void Init_WDT(void)
{
	// Interval 0.256(ms)
	WDT_CFG_Type wdtCfg;
	
	// The interval follows from (Data + 1) x divider / clock. With Data = 1 and a divider of 4
	// that is 8 clocks, which gives the noted 0.256 ms at 31.25 kHz.
	HAL_SCU_WDT_ClockConfig(WDTCLK_WDTRC);
	
	wdtCfg.EnableReset = FALSE;
	wdtCfg.ClockDivider = WDT_DIVIDER_4;
	wdtCfg.Data = 0x000001;
	wdtCfg.WindowData = 0x000001;
	HAL_WDT_Init(&wdtCfg);
	
	// Both watchdog interrupt sources are switched off, so this setup needs no NVIC call and no
	// handler.
	HAL_WDT_ConfigureInterrupt(WDT_INTCFG_WINMI_DISABLE, WDT_INTCFG_UNFI_DISABLE);
	HAL_WDT_Start();
}

//------------------------------------------------------
void Init_TIMER10(void)
{
	TIMER1n_CFG_Type TIMER1n_Config;
	
	// The call takes no timer instance, so the clock choice is not private to TIMER10. Changing it
	// here can change the rate of other TIMER1n timers.
	HAL_SCU_Timer1n_ClockConfig(T1NCLK_MCCR1);
	// The struct lives on the stack and some members, such as BData and CapturePolarity, are not
	// assigned below. Zeroing it first keeps leftover stack data out of the driver.
	memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));
	TIMER1n_Config.ExtClock = DISABLE;
	TIMER1n_Config.PrescalerData = 0 - 1;
	TIMER1n_Config.AData = 0;
	TIMER1n_Config.OutputPolarity = TIMER1n_OUTPUT_POLARITY_HIGH;
	HAL_TIMER1n_Init((TIMER1n_Type *)TIMER10, TIMER1n_PERIODIC_MODE, &TIMER1n_Config);
	// The counter is cleared before the timer is enabled, so the first period starts from zero.
	HAL_TIMER1n_ClearCounter(TIMER10);
	HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER10, ENABLE);
}

//------------------------------------------------------
void Init_TIMER20(void)
{
	TIMER2n_CFG_Type TIMER2n_Config;
	
	// Zeroing first gives a known value to members that the assignments below do not cover.
	memset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));
	TIMER2n_Config.ExtClock = DISABLE;
	TIMER2n_Config.Mode = TIMER2n_MODE_PERIODIC;
	TIMER2n_Config.ExtClockEdge = TIMER2n_EXT_CLOCK_EDGE_FALLING;
	TIMER2n_Config.CaptureSignal = TIMER2n_CAPTURE_SIGNAL_EXTERNAL;
	TIMER2n_Config.OutputPolarity = TIMER2n_OUTPUT_POLARITY_HIGH;
	TIMER2n_Config.CapturePolarity = TIMER2n_CAPTURE_POLARITY_FALLING;
	// For TIMER2n the interrupt switches are part of the configuration struct. Both are off here
	// and no NVIC line is enabled, so the timer runs without a handler.
	TIMER2n_Config.MatchInterrupt = DISABLE;
	TIMER2n_Config.CaptureInterrupt = DISABLE;
	TIMER2n_Config.AData = 0;
	TIMER2n_Config.BData = 0;
	TIMER2n_Config.PrescalerData = 0 - 1;
	HAL_TIMER2n_Init(TIMER20, &TIMER2n_Config);
	
	// Match and capture flags are dropped after the setup and before the start, so a flag seen
	// later belongs to the running timer.
	HAL_TIMER2n_ClearStatus(TIMER20, TIMER2n_STATUS_MATCH_INT);
	HAL_TIMER2n_ClearStatus(TIMER20, TIMER2n_STATUS_CAPTURE_INT);
	HAL_TIMER2n_ClearCounter((TIMER2n_Type *)TIMER20);
	HAL_TIMER2n_Start((TIMER2n_Type *)TIMER20);
}

//------------------------------------------------------
void Init_TIMER21(void)
{
	TIMER2n_CFG_Type TIMER2n_Config;
	
	// This is the same sequence as Init_TIMER20 on the other instance: configure, clear both
	// flags, clear the counter, then start.
	memset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));
	TIMER2n_Config.ExtClock = DISABLE;
	TIMER2n_Config.Mode = TIMER2n_MODE_PERIODIC;
	TIMER2n_Config.ExtClockEdge = TIMER2n_EXT_CLOCK_EDGE_FALLING;
	TIMER2n_Config.CaptureSignal = TIMER2n_CAPTURE_SIGNAL_EXTERNAL;
	TIMER2n_Config.OutputPolarity = TIMER2n_OUTPUT_POLARITY_HIGH;
	TIMER2n_Config.CapturePolarity = TIMER2n_CAPTURE_POLARITY_FALLING;
	TIMER2n_Config.MatchInterrupt = DISABLE;
	TIMER2n_Config.CaptureInterrupt = DISABLE;
	TIMER2n_Config.AData = 0;
	TIMER2n_Config.BData = 0;
	TIMER2n_Config.PrescalerData = 0 - 1;
	HAL_TIMER2n_Init(TIMER21, &TIMER2n_Config);
	
	HAL_TIMER2n_ClearStatus(TIMER21, TIMER2n_STATUS_MATCH_INT);
	HAL_TIMER2n_ClearStatus(TIMER21, TIMER2n_STATUS_CAPTURE_INT);
	HAL_TIMER2n_ClearCounter((TIMER2n_Type *)TIMER21);
	HAL_TIMER2n_Start((TIMER2n_Type *)TIMER21);
}

//------------------------------------------------------
void Init_TIMER30(void)
{
	TIMER3n_CFG_Type TIMER30_Config;
	
	// Only bit 17 (mask 0x00020000) is cleared. The read-modify-write keeps the clock selections
	// held in the other bits.
	SCU->PPCLKSR &= ~(1 << 17);
	
	memset((void*)&TIMER30_Config, 0, sizeof(TIMER30_Config));
	TIMER30_Config.ExtClock = DISABLE;
	TIMER30_Config.Mode = TIMER3n_MODE_INTERVAL;
	TIMER30_Config.ExtClockEdge = TIMER3n_EXT_CLOCK_EDGE_FALLING;
	TIMER30_Config.OutputMode = TIMER3n_OUTPUT_MODE_6_CHANNEL;
	TIMER30_Config.DelayInsertion = DISABLE;
	TIMER30_Config.DelayPosition = TIMER3n_DELAY_POSITION_FRONT;
	TIMER30_Config.CapturePolarity = TIMER3n_CAPTURE_POLARITY_FALLING;
	TIMER30_Config.ReloadTime = TIMER3n_DATA_RELOAD_TIME_WRITING;
	TIMER30_Config.MatchIntInterval = TIMER3n_MATCH_INT_INTERVAL_1;
	TIMER30_Config.PData = 0;
	TIMER30_Config.AData = 0;
	TIMER30_Config.BData = 0;
	TIMER30_Config.CData = 0;
	TIMER30_Config.PrescalerData = 0 - 1;
	TIMER30_Config.DelayData = 0;
	HAL_TIMER3n_Init(TIMER30, &TIMER30_Config);
	// This is a direct write of the whole register, made after the driver setup and before the
	// start, so the outputs are configured before the counter runs.
	TIMER30->OUTCR = 0x76A10000;
	// 0x7F covers the seven low status bits at once. The cast is there because the mask combines
	// several flags instead of naming one enumerator.
	HAL_TIMER3n_ClearStatus(TIMER30, (TIMER3n_STATUS_Type)0x7F);
	HAL_TIMER3n_Start(TIMER30);
}

//------------------------------------------------------
void Init_USART10(void)
{
	usart_mode = 1;		//Interrupt mode
	
	USART_CFG_Type USTConfigStruct;
	
	USTConfigStruct.Mode = USART_UART_MODE;
	USTConfigStruct.Baud_rate = 9600;
	USTConfigStruct.Databits = USART_DATABIT_8;
	USTConfigStruct.Parity = USART_PARITY_NONE;
	USTConfigStruct.Stopbits = USART_STOPBIT_1;
	// No software buffer is attached, so the pointer is NULL and both sizes are zero. Keep the
	// three values consistent if a buffer is added.
	USTConfigStruct.RxTxBuffer = NULL;
	USTConfigStruct.TxBufferSize = 0;
	USTConfigStruct.RxBufferSize = 0;
	HAL_USART_Init(USART10, &USTConfigStruct);
	
	// The block is enabled last, once baud rate and frame format are in place.
	HAL_USART_Enable((USART_Type *)USART10, ENABLE);
}

//------------------------------------------------------
void Init_UART0(void)
{
	UART_CFG_Type UARTConfigStruct;
	
	memset((void*)&UARTConfigStruct, 0, sizeof(UARTConfigStruct));
	UARTConfigStruct.Baud_rate = 9600;
	UARTConfigStruct.Databits = UART_DATABIT_8;
	UARTConfigStruct.Parity = UART_PARITY_NONE;
	UARTConfigStruct.Stopbits = UART_STOPBIT_1;
	UARTConfigStruct.RxTxBuffer = NULL;
	UARTConfigStruct.TxBufferSize = 0;
	UARTConfigStruct.RxBufferSize = 0;
	// Setup ends with this call. Unlike Init_USART10, there is no separate enable step for the
	// UART.
	HAL_UART_Init((UART_Type *)UART0, &UARTConfigStruct);
}

