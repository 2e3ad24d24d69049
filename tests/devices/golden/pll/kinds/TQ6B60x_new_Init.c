	Init_TIMER10();
	Init_TIMER20();
	Init_TIMER21();
	Init_TIMER30();
	Init_UART0();
	Init_USART10();
	Init_WatchTimer();
	Init_WDT();
}

