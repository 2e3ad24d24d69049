//------------------------------------------------------
void Init_SPI(void)
{
	SPI_CFG_Type SP_config;
	
	SP_config.Databit = SPI_DS_9BITS;
	SP_config.CPHA = SPI_CPHA_HI;
	SP_config.CPOL = SPI_CPOL_LO;
	SP_config.DataDir = SPI_MSB_FIRST;
	SP_config.Mode = SPI_MASTER_MODE;
	SP_config.BaudRate = 8 - 1;	// baudrate = 1000000.000
	HAL_SPI_Init(SP, &SP_config);
	
	HAL_SPI_ConfigInterrupt(SP, SPI_INTCFG_SSCIE, ENABLE);
	HAL_SPI_ConfigInterrupt(SP, SPI_INTCFG_RXIE, ENABLE);
	HAL_SPI_ConfigDelay(SP, 0x01, 0x01, 0x01);
	HAL_SPI_Enable(SP, ENABLE);
	
	NVIC_SetPriority(SPI_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(SPI_IRQn);
}

void SPI0_IRQHandler(void)
{
	//TO DO: Add your code from here.
	//uint32_t status;
	//
	//status = HAL_SPI_GetStatus(SPI0);
	//
	//if ((status & SPI_STAT_RXBUF_READY) && (HAL_SPI_GetControl(SPI0) & SPI_INTCFG_RXIE)) { // rx buffer full
	//	rxdata[cntrx] = SPI0->RDR;
	//	cntrx++;
	//	if (cntrx == 10) {
	//		fflag = 1;
	//	}
	//}
	//if ((status & SPI_STAT_TXBUF_EMPTY) && (HAL_SPI_GetControl(SPI0) & SPI_INTCFG_TXIE)) { // tx buffer empty
	//	if ((status & SPI_STAT_IDLE))
	//	{
	//		HAL_SPI_Enable(SPI0, DISABLE);  // SPI disable 	
	//		HAL_SPI_TransmitData(SPI0, txdata[cnt]); cnt++;
	//		HAL_SPI_Enable(SPI0, ENABLE);  // SPI enable		
	//	}
	//	else {
	//		HAL_SPI_TransmitData(SPI0, txdata[cnt]); cnt++;
	//	}
	//	
	//	if (cnt == 10) {
	//		HAL_SPI_ConfigInterrupt(SPI0, SPI_INTCFG_TXIE, DISABLE); //TXIE disable
	//	}
	//}
}

