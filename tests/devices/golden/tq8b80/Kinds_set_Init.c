	init_TIMER0();
	Init_UART0();
	Init_UART1();
	Init_I2C0();
}

