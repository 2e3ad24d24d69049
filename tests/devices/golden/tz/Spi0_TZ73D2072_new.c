//------------------------------------------------------
void Init_SPI0(void)
{
	SPI_CFG_Type SP_config;
	
	SP_config.Databit = SPI_DS_8BITS;
	SP_config.CPHA = SPI_CPHA_LO;
	SP_config.CPOL = SPI_CPOL_LO;
	SP_config.DataDir = SPI_LSB_FIRST;
	SP_config.Mode = SPI_SLAVE_MODE;
	// 65536 - 1 is 65535, the largest 16-bit value, and the noted 15.259 matches 1000000 / 65536.
	SP_config.BaudRate = 65536 - 1;	// baudrate = 15.259
	HAL_SPI_Init(SP0, &SP_config);
	HAL_SPI_DelayConfig(SP0, 0x01, 0x01, 0x01);
}

