//------------------------------------------------------
void Init_WatchTimer(void)
{
	// Interval 250.000(ms)
	WT_CFG_Type wtCfg;
	
	// With a 32.768 kHz crystal, the divider 2^13 = 8192 gives 8192 / 32768 s = 250 ms per count,
	// and match value 0 means one count, which agrees with the interval above.
	HAL_SCU_WT_ClockConfig(WTCLK_SOSC);
	wtCfg.ClockDivider = WT_DIVIDER_2_13;
	wtCfg.MatchData = 0x000;
	HAL_WT_Init(&wtCfg);
	
	// The interrupt path is opened from the inside out: the peripheral source, then the NVIC
	// priority, then the NVIC line. The timer starts last, so the first match can already reach
	// WT_IRQHandler.
	HAL_WT_ConfigInterrupt(ENABLE);
	NVIC_SetPriority(WT_IRQn, 3);
	NVIC_EnableIRQ(WT_IRQn);
	HAL_WT_Start();
}

// The status is read once and acknowledged only when bit 1 is set. Application code belongs before
// the clear. Leaving the flag set would keep the request active and bring the CPU straight back
// into the handler.
void WT_IRQHandler(void)
{
	int32_t status;
	
	status = HAL_WT_GetStatus();
	if( status & 0x02 )     // Match Interrupt
	{
		//TO DO: Add your code from here.
		
		HAL_WT_ClearStatus();
	}
}

//------------------------------------------------------
void Init_WDT(void)
{
	// Interval 99.968(ms)
	WDT_CFG_Type wdtCfg;
	
	// 0x30C is 780, so the period is 781 counts of 4 clocks. At 31.25 kHz one count lasts 0.128
	// ms, and 781 x 0.128 ms = 99.968 ms.
	HAL_SCU_WDT_ClockConfig(WDTCLK_WDTRC);
	
	wdtCfg.EnableReset = FALSE;
	wdtCfg.ClockDivider = WDT_DIVIDER_4;
	wdtCfg.Data = 0x00030C;
	wdtCfg.WindowData = 0x00030C;
	HAL_WDT_Init(&wdtCfg);
	
	// Both watchdog interrupts stay off, so there is no watchdog handler among the handlers below.
	HAL_WDT_ConfigureInterrupt(WDT_INTCFG_WINMI_DISABLE, WDT_INTCFG_UNFI_DISABLE);
	HAL_WDT_Start();
}

//------------------------------------------------------
void Init_TIMER10(void)
{
	TIMER1n_CFG_Type TIMER1n_Config;
	
	// The selection names no instance, and Init_TIMER12 makes the same call with the same source.
	// Keep the two in step, because the later call decides.
	HAL_SCU_Timer1n_ClockConfig(T1NCLK_MCCR1);
	memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));
	TIMER1n_Config.ExtClock = DISABLE;
	// The prescaler field holds the divide ratio minus one, so 8 - 1 divides by 8. With AData =
	// 1000, a match comes about every 8 x 1000 = 8000 input clocks.
	TIMER1n_Config.PrescalerData = 8 - 1;
	TIMER1n_Config.AData = 1000;
	TIMER1n_Config.OutputPolarity = TIMER1n_OUTPUT_POLARITY_HIGH;
	HAL_TIMER1n_Init((TIMER1n_Type *)TIMER10, TIMER1n_PERIODIC_MODE, &TIMER1n_Config);
	
	// The match and capture sources are both enabled and arrive on the single TIMER10 line, so the
	// handler has to tell them apart by status flag.
	HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER10, TIMER1n_INTCFG_MIE, ENABLE);
	HAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER10, TIMER1n_INTCFG_CIE, ENABLE);
	NVIC_SetPriority(TIMER10_IRQn, 3);
	NVIC_EnableIRQ(TIMER10_IRQn);
	// The counter is reset as the last step before enabling, so the first match comes after a full
	// period.
	HAL_TIMER1n_ClearCounter(TIMER10);
	HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER10, ENABLE);
}

// The two flags are tested by separate if statements, not if/else, so a match and a capture
// pending together are both served in one entry. Each branch clears just its own flag.
void TIMER10_IRQHandler(void)
{
	TIMER1n_Type *p = TIMER10;	
	if (HAL_TIMER1n_GetStatus(p) & TIMER1n_STATUS_MATCH_INT)
	{
		//TO DO: Add your code from here.
		
		HAL_TIMER1n_ClearStatus(p, TIMER1n_STATUS_MATCH_INT);
	}
	// The status is read again here, so a capture that arrives while the match branch is running
	// is still picked up.
	if (HAL_TIMER1n_GetStatus(p) & TIMER1n_STATUS_CAPTURE_INT)
	{
		//TO DO: Add your code from here.
		
		HAL_TIMER1n_ClearStatus(p, TIMER1n_STATUS_CAPTURE_INT);
	}
}

//------------------------------------------------------
void Init_TIMER11(void)
{
	TIMER1n_CFG_Type TIMER1n_Config;
	
	memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));
	// TIMER11 counts an external clock, which is why this function makes no SCU clock selection,
	// unlike Init_TIMER10 and Init_TIMER12.
	TIMER1n_Config.ExtClock = ENABLE;
	TIMER1n_Config.PrescalerData = 0 - 1;
	TIMER1n_Config.AData = 0;
	TIMER1n_Config.CapturePolarity = TIMER1n_CAPTURE_POLARITY_BOTH;
	HAL_TIMER1n_Init((TIMER1n_Type *)TIMER11, TIMER1n_CAPTURE_MODE, &TIMER1n_Config);
	// A capture flag left from before the setup is dropped, so the first one seen afterwards comes
	// from a real edge. No interrupt is enabled here, so results have to be read by polling.
	HAL_TIMER1n_ClearCaptureInterrupt((TIMER1n_Type *)TIMER11);
	HAL_TIMER1n_ClearCounter(TIMER11);
	HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER11, ENABLE);
}

//------------------------------------------------------
void Init_TIMER12(void)
{
	TIMER1n_CFG_Type TIMER1n_Config;
	
	HAL_SCU_Timer1n_ClockConfig(T1NCLK_MCCR1);
	memset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));
	TIMER1n_Config.ExtClock = DISABLE;
	TIMER1n_Config.PrescalerData = 8 - 1;
	// With the divide-by-8 prescaler, AData = 2000 stands for about 16000 input clocks and BData =
	// 500 for about 4000, a quarter of that. Scale both together to keep the ratio.
	TIMER1n_Config.AData = 2000;
	TIMER1n_Config.BData = 500;
	TIMER1n_Config.OutputPolarity = TIMER1n_OUTPUT_POLARITY_HIGH;
	HAL_TIMER1n_Init((TIMER1n_Type *)TIMER12, TIMER1n_ONESHOT_MODE, &TIMER1n_Config);
	HAL_TIMER1n_ClearCounter(TIMER12);
	// In one-shot mode the enable launches a single run, not a repeating one. The counter is
	// cleared just before so that this run has its full length.
	HAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER12, ENABLE);
}

//------------------------------------------------------
void Init_TIMER20(void)
{
	TIMER2n_CFG_Type TIMER2n_Config;
	
	memset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));
	TIMER2n_Config.ExtClock = DISABLE;
	// The counter is captured on signal edges. The signal is the LSE clock, not an external pin,
	// and both of its edges count.
	TIMER2n_Config.Mode = TIMER2n_MODE_CAPTURE;
	TIMER2n_Config.ExtClockEdge = TIMER2n_EXT_CLOCK_EDGE_FALLING;
	TIMER2n_Config.CaptureSignal = TIMER2n_CAPTURE_SIGNAL_LSE;
	TIMER2n_Config.OutputPolarity = TIMER2n_OUTPUT_POLARITY_LOW;
	TIMER2n_Config.CapturePolarity = TIMER2n_CAPTURE_POLARITY_BOTH;
	// Interrupt sources for TIMER2n are chosen in this struct, so there is no later
	// ConfigInterrupt call as there is for TIMER10.
	TIMER2n_Config.MatchInterrupt = ENABLE;
	TIMER2n_Config.CaptureInterrupt = DISABLE;
	TIMER2n_Config.AData = 1;
	TIMER2n_Config.BData = 1;
	// The field is ratio minus one, so 1 - 1 = 0 divides by one and the timer counts at its input
	// clock.
	TIMER2n_Config.PrescalerData = 1 - 1;
	HAL_TIMER2n_Init(TIMER20, &TIMER2n_Config);
	
	// Old flags are cleared before the NVIC line is enabled, so they cannot cause an interrupt as
	// soon as it opens.
	HAL_TIMER2n_ClearStatus(TIMER20, TIMER2n_STATUS_MATCH_INT);
	HAL_TIMER2n_ClearStatus(TIMER20, TIMER2n_STATUS_CAPTURE_INT);
	
	// In CMSIS a lower number is more urgent, and how many levels are really distinct depends on
	// the priority bits the device implements.
	NVIC_SetPriority(TIMER20_IRQn, 7);
	NVIC_EnableIRQ(TIMER20_IRQn);
	HAL_TIMER2n_ClearCounter((TIMER2n_Type *)TIMER20);
	HAL_TIMER2n_Start((TIMER2n_Type *)TIMER20);
}

// Both tests use one status snapshot, unlike TIMER10_IRQHandler, which reads again. A flag raised
// after the read is not cleared here unless it was also in the snapshot, so it stays for the next
// entry.
void TIMER20_IRQHandler(void)
{
	TIMER2n_Type *p = (TIMER2n_Type*)TIMER20;
	uint32_t status;
	
	status = HAL_TIMER2n_GetStatus(p);
	if (status & TIMER2n_STATUS_MATCH_INT)
	{
		//TO DO: Add your code from here.
		
		HAL_TIMER2n_ClearStatus(p, TIMER2n_STATUS_MATCH_INT);
	}
	
	if (status & TIMER2n_STATUS_CAPTURE_INT)
	{
		//TO DO: Add your code from here.
		
		HAL_TIMER2n_ClearStatus(p,TIMER2n_STATUS_CAPTURE_INT);
	}
}

//------------------------------------------------------
void Init_TIMER21(void)
{
	TIMER2n_CFG_Type TIMER2n_Config;
	
	memset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));
	// The PWM counter is driven by an external clock, so its output timing follows that signal and
	// the edge selected below, not an internal clock.
	TIMER2n_Config.ExtClock = ENABLE;
	TIMER2n_Config.Mode = TIMER2n_MODE_PWM;
	TIMER2n_Config.ExtClockEdge = TIMER2n_EXT_CLOCK_EDGE_FALLING;
	TIMER2n_Config.CaptureSignal = TIMER2n_CAPTURE_SIGNAL_EXTERNAL;
	TIMER2n_Config.OutputPolarity = TIMER2n_OUTPUT_POLARITY_HIGH;
	TIMER2n_Config.CapturePolarity = TIMER2n_CAPTURE_POLARITY_FALLING;
	// With both interrupts off, and no NVIC setup below, the PWM runs purely in hardware.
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
	
	// Clears bit 17 alone, leaving the clock selections of other blocks as they were. It comes
	// before the setup so that the timer does not change clock while counting.
	SCU->PPCLKSR &= ~(1 << 17);
	
	memset((void*)&TIMER30_Config, 0, sizeof(TIMER30_Config));
	TIMER30_Config.ExtClock = DISABLE;
	TIMER30_Config.Mode = TIMER3n_MODE_INTERVAL;
	TIMER30_Config.ExtClockEdge = TIMER3n_EXT_CLOCK_EDGE_RISING;
	TIMER30_Config.OutputMode = TIMER3n_OUTPUT_MODE_6_CHANNEL;
	// Delay insertion is off, so the DelayData value loaded below only matters if this is switched
	// on.
	TIMER30_Config.DelayInsertion = DISABLE;
	TIMER30_Config.DelayPosition = TIMER3n_DELAY_POSITION_FRONT;
	TIMER30_Config.CapturePolarity = TIMER3n_CAPTURE_POLARITY_FALLING;
	TIMER30_Config.ReloadTime = TIMER3n_DATA_RELOAD_TIME_WRITING;
	TIMER30_Config.MatchIntInterval = TIMER3n_MATCH_INT_INTERVAL_1;
	// The period is 78 counts and the A compare point is 8, or about 10% of it. B and C sit at 1
	// count, about 1.3%. Compare values should stay within PData, otherwise their match is not
	// reached.
	TIMER30_Config.PData = 78;
	TIMER30_Config.AData = 8;
	TIMER30_Config.BData = 1;
	TIMER30_Config.CData = 1;
	// Divides by 4096, so a 78-count period lasts about 78 x 4096 = 319488 input clocks.
	TIMER30_Config.PrescalerData = 4096 - 1;
	TIMER30_Config.DelayData = 1;
	HAL_TIMER3n_Init(TIMER30, &TIMER30_Config);
	TIMER30->OUTCR = 0x76A10000;
	
	// The write replaces the whole register: bit 6 is set and the others are cleared. To use
	// another source, add its bit here as well as code in the matching branch of
	// TIMER30_IRQHandler.
	TIMER30->INTCR = 0x00000040;
	NVIC_EnableIRQ(TIMER30_IRQn);
	// Clears the seven low status bits before counting begins, so flags left over from the setup
	// are not mistaken for timer events.
	HAL_TIMER3n_ClearStatus(TIMER30, (TIMER3n_STATUS_Type)0x7F);
	HAL_TIMER3n_Start(TIMER30);
}

// Several sources can be pending at once, so each is tested on its own. The closing clear passes
// back the same snapshot: if it held A match and period match, only those two are acknowledged,
// and an event of another kind arriving meanwhile stays pending.
void TIMER30_IRQHandler(void)
{
	uint32_t status = HAL_TIMER3n_GetStatus((TIMER3n_Type*)TIMER30);
	if (status)
	{
		// TIMER30 C channel Match Interrupt
		if (status & TIMER3n_STATUS_CMATCH_INT) 
		{
			//TO DO: Add your code from here.
		}
		
		// TIMER30 B channel Match Interrupt
		if (status & TIMER3n_STATUS_BMATCH_INT) 
		{
			//TO DO: Add your code from here.
		}
		
		// TIMER30 A channel Match Interrupt
		if (status & TIMER3n_STATUS_AMATCH_INT)
		{
			//TO DO: Add your code from here.
		}
		
		// Period Match Interrupt
		if (status & TIMER3n_STATUS_PMATCH_INT)
		{
			//TO DO: Add your code from here.
		}
		
		// TIMER30 High-Impedence Interrupt
		if (status & TIMER3n_STATUS_HIZ_INT)
		{
			//TO DO: Add your code from here.
		}
		
		//TO DO: Add your code from here.
		
		HAL_TIMER3n_ClearStatus((TIMER3n_Type*)TIMER30, (TIMER3n_STATUS_Type)status);
	}
}

	
#define USART10_TX_BUF_SIZE 64
#define USART10_RX_BUF_SIZE 64
// Static storage is required because the driver is handed this pointer and goes on using it after
// Init_USART10 returns. The array has 64 + 64 + 1 = 129 bytes.
static uint8_t USART10_Buffer[USART10_TX_BUF_SIZE + USART10_RX_BUF_SIZE + 1]; 

//------------------------------------------------------
void Init_USART10(void)
{
	// usart_mode is one variable shared by the USART setups, not a setting per port. The three
	// setups here write the same value, so their order does not affect it.
	usart_mode = 1;		//Interrupt mode
	
	USART_CFG_Type USTConfigStruct;
	
	USTConfigStruct.Mode = USART_UART_MODE;
	USTConfigStruct.Baud_rate = 9600;
	USTConfigStruct.Databits = USART_DATABIT_8;
	USTConfigStruct.Parity = USART_PARITY_NONE;
	USTConfigStruct.Stopbits = USART_STOPBIT_1;
	USTConfigStruct.RxTxBuffer = USART10_Buffer;
	// Buffering is for reception only: the transmit size is 0 and the receive size is 64, so
	// changing the TX macro alone resizes the array but not what the driver is told.
	USTConfigStruct.TxBufferSize = 0;
	USTConfigStruct.RxBufferSize = USART10_RX_BUF_SIZE;
	HAL_USART_Init(USART10, &USTConfigStruct);
	
	
	// Only the receive-complete source is enabled, in line with the receive-only buffer.
	HAL_USART_ConfigInterrupt((USART_Type *)USART10, USART_INTCFG_RXC, ENABLE);
	
	NVIC_SetPriority(USART10_IRQn, 3);
	NVIC_EnableIRQ(USART10_IRQn);
	
	// Enabling comes last, so the first received byte finds the buffer, the interrupt source and
	// the NVIC line ready.
	HAL_USART_Enable((USART_Type *)USART10, ENABLE);
}

// Contains no flag handling of its own. It passes the instance to the common USART_Handler, so
// changes made there affect USART12 as well.
void USART10_IRQHandler(void)
{
	USART_Type	*p = (USART_Type*)USART10;
	USART_Handler(p);
}

//------------------------------------------------------
void Init_USART11(void)
{
	usart_mode = 1;		//Interrupt mode
	
	USART_CFG_Type USTConfigStruct;
	
	// The SPI members Order, ACK and Edge are not assigned in this function, so zeroing gives them
	// a defined value.
	memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));
	USTConfigStruct.Mode = USART_USRT_MODE;
	USTConfigStruct.Baud_rate = 9600;
	USTConfigStruct.Databits = USART_DATABIT_8;
	USTConfigStruct.Parity = USART_PARITY_NONE;
	USTConfigStruct.Stopbits = USART_STOPBIT_1;
	USTConfigStruct.RxTxBuffer = NULL;
	USTConfigStruct.TxBufferSize = 0;
	USTConfigStruct.RxBufferSize = 0;
	HAL_USART_Init(USART11, &USTConfigStruct);
	
	// These control bits are set after the general setup and before the enable, so the port does
	// not begin work with half its options.
	HAL_USART_DataControlConfig((USART_Type*)USART11, USART_CONTROL_LOOPS, ENABLE );
	HAL_USART_DataControlConfig((USART_Type*)USART11, USART_CONTROL_DBLS, ENABLE );
	HAL_USART_DataControlConfig((USART_Type*)USART11, USART_CONTROL_USTTX8, ENABLE );
	HAL_USART_Enable((USART_Type *)USART11, ENABLE);
}

	
#define USART12_TX_BUF_SIZE 64
#define USART12_RX_BUF_SIZE 64
// Same layout as USART10_Buffer, again static because it must outlive the setup call.
static uint8_t USART12_Buffer[USART12_TX_BUF_SIZE + USART12_RX_BUF_SIZE + 1]; 

//------------------------------------------------------
void Init_USART12(void)
{
	usart_mode = 1;		//Interrupt mode
	
	USART_CFG_Type USTConfigStruct;
	
	memset((void*)&USTConfigStruct, 0, sizeof(USTConfigStruct));
	USTConfigStruct.Mode = USART_SPI_MODE;
	USTConfigStruct.Baud_rate = 9600;
	USTConfigStruct.Databits = USART_DATABIT_8;
	USTConfigStruct.Parity = USART_PARITY_NONE;
	USTConfigStruct.Stopbits = USART_STOPBIT_1;
	// Bit order, clock polarity and sampling edge have to match the connected SPI device. A
	// mismatch still clocks data but yields wrong bytes.
	USTConfigStruct.Order = USART_SPI_MSB;
	USTConfigStruct.ACK = USART_SPI_TX_RISING;
	USTConfigStruct.Edge = USART_SPI_TX_LEADEDGE_SAMPLE;
	USTConfigStruct.RxTxBuffer = USART12_Buffer;
	// The reverse of USART10: transmit gets the 64-byte buffer and receive gets none, which pairs
	// with the transmit-complete interrupt enabled below.
	USTConfigStruct.TxBufferSize = USART12_TX_BUF_SIZE;
	USTConfigStruct.RxBufferSize = 0;
	HAL_USART_Init(USART12, &USTConfigStruct);
	
	// The master role and USTSSEN are set while the port is still disabled, so both are in force
	// from the first transfer.
	HAL_USART_DataControlConfig((USART_Type*)USART12, USART_CONTROL_MASTER, ENABLE );
	HAL_USART_DataControlConfig((USART_Type*)USART12, USART_CONTROL_USTSSEN, ENABLE );
	
	HAL_USART_ConfigInterrupt((USART_Type *)USART12, USART_INTCFG_TXC, ENABLE);
	
	NVIC_SetPriority(USART12_13_SPI21_IRQn, 3);
	NVIC_EnableIRQ(USART12_13_SPI21_IRQn);
	
	HAL_USART_Enable((USART_Type *)USART12, ENABLE);
}

void USART12_IRQHandler(void)
{
	USART_Type	*p = (USART_Type*)USART12;
	USART_Handler(p);
}

	// The 96 bytes are the 64 transmit plus 32 receive bytes given in Init_UART0. Those sizes are
	// literals, so change all three together or the driver may run past the array.
	static	uint8_t	UART0_RxTxBuffer[96];
	
//------------------------------------------------------
void Init_UART0(void)
{
	UART_CFG_Type UARTConfigStruct;
	
	memset((void*)&UARTConfigStruct, 0, sizeof(UARTConfigStruct));
	UARTConfigStruct.Baud_rate = 57600;
	UARTConfigStruct.Databits = UART_DATABIT_8;
	UARTConfigStruct.Parity = UART_PARITY_NONE;
	UARTConfigStruct.Stopbits = UART_STOPBIT_1;
	UARTConfigStruct.RxTxBuffer = UART0_RxTxBuffer;
	UARTConfigStruct.TxBufferSize = 64;
	UARTConfigStruct.RxBufferSize = 32;
	HAL_UART_Init((UART_Type *)UART0, &UARTConfigStruct);
	
	// Only the DR source is enabled at the peripheral before the NVIC line is opened. Both steps
	// are needed for UART0_IRQHandler to run.
	HAL_UART_ConfigInterrupt((UART_Type *)UART0, UART_INTCFG_DR, ENABLE);
	NVIC_SetPriority(UART0_IRQn, 3);
	NVIC_EnableIRQ(UART0_IRQn);
}

// Hands the instance to UART_Handler, where the actual interrupt work is done.
void UART0_IRQHandler(void)
{
	UART_Type	*p = (UART_Type*)UART0;
	UART_Handler(p);
}

//------------------------------------------------------
void Init_UART1(void)
{
	UART_CFG_Type UARTConfigStruct;
	
	memset((void*)&UARTConfigStruct, 0, sizeof(UARTConfigStruct));
	UARTConfigStruct.Baud_rate = 9600;
	UARTConfigStruct.Databits = UART_DATABIT_8;
	UARTConfigStruct.Parity = UART_PARITY_NONE;
	UARTConfigStruct.Stopbits = UART_STOPBIT_1;
	// UART1 has neither a buffer nor an interrupt, so its user has to send and receive by direct
	// calls.
	UARTConfigStruct.RxTxBuffer = NULL;
	UARTConfigStruct.TxBufferSize = 0;
	UARTConfigStruct.RxBufferSize = 0;
	HAL_UART_Init((UART_Type *)UART1, &UARTConfigStruct);
}

