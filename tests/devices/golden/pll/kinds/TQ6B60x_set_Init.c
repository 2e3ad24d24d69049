	Init_TIMER10();
	Init_TIMER11();
	Init_TIMER12();
	Init_TIMER13();
	Init_TIMER20();
	Init_TIMER21();
	Init_TIMER30();
	Init_UART0();
	Init_UART1();
	Init_USART10();
	Init_USART11();
	Init_WatchTimer();
	Init_WDT();
}

