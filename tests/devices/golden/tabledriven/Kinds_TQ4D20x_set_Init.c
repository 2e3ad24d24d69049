	/* Runs the peripheral set-up calls one after another, from UART1 to AES128. */
	Init_UART1();
	Init_SPI2();
	Init_I2C1();
	Init_CRC();
	Init_RNG();
	Init_AES128();
