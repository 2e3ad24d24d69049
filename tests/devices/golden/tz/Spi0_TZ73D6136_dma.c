//------------------------------------------------------
void Init_SPI0(void)
{
	SPI_CFG_Type SP_config;
	
	SP_config.Databit = SPI_DS_16BITS;
	SP_config.CPHA = SPI_CPHA_LO;
	SP_config.CPOL = SPI_CPOL_HI;
	SP_config.DataDir = SPI_LSB_FIRST;
	SP_config.Mode = SPI_MASTER_MODE;
	SP_config.BaudRate = 9;	// baudrate = 100000.000
	SPI_Init(SP0, &SP_config);
	
	SPI_IntConfig(SP0, SPI_INTCFG_TXDIE, ENABLE);
	SPI_DelayConfig(SP0, 0xFF, 0x10, 0x01);
	SPI_Cmd(SP0, ENABLE);
	
	NVIC_SetPriority(SPI0_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(SPI0_IRQn);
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

