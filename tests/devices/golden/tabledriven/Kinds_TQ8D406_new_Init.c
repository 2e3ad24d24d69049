	/* Sets up DMA channel 3 first, then the serial peripherals and CRC. */
	Init_DMAC3();
	Init_UART2();
	Init_SPI0();
	Init_I2C1();
	Init_CRC();
