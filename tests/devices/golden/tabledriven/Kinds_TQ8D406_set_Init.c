	/* Sets up DMA before UART1 and CRC, which both attach DMA channels. */
	Init_DMAC5();
	Init_UART1();
	Init_SPI1();
	Init_I2C0();
	Init_CRC();
