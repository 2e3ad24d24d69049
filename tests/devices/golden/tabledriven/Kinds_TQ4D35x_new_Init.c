	/* Brings up both UARTs first, then SPI1, I2C0, CRC and RNG. */
	Init_UART0();
	Init_UART5();
	Init_SPI1();
	Init_I2C0();
	Init_CRC();
	Init_RNG();
