//------------------------------------------------------
void Init_DMAC5(void)
{
	/* DMA5 configuration */
	struct dma_cfg cfg;
	
	HAL_DMA_Init();
	
	/* Initialize the FRT with the configuration */
	cfg.peri = DMA_PERI_CRC_TX;
	cfg.size = DMA_BUS_SIZE_HALFWORD;
	cfg.dir = DMA_DIR_PERI_TO_MEM;
	HAL_DMA_Setup(DMA_ID_5, &cfg);
	
	/* DMA Transfer start example*/
	//HAL_DMA_Start(DMA_ID_5, /* src */ 0x40000123, /* dst */ 0x20000456, /* length */ 0x0010);
}

//------------------------------------------------------
void Init_UART1(void)
{
	void app_uart1_irq_handler(uint32_t event, void *context);

	struct uart_cfg cfg;

	cfg.baudrate = 115200;
	cfg.data_bit =  UART_DATA_BIT_8;
	cfg.parity_bit = UART_PARITY_BIT_ODD;
	cfg.stop_bit = UART_STOP_BIT_1;
	cfg.irq_prio = 5;
	HAL_UART_Init(UART_ID_1, &cfg, app_uart1_irq_handler, NULL);
	
	/* Enable/Disable Interrupt */
	HAL_UART_SetIRQ(UART_ID_1, UART_IRQ_RX_AVAIL, 0);
	HAL_UART_SetIRQ(UART_ID_1, UART_IRQ_TX_EMPTY, 0);
	HAL_UART_SetIRQ(UART_ID_1, UART_IRQ_LINE_STATUS, 0);
	HAL_UART_SetIRQ(UART_ID_1, UART_IRQ_TX_EXIT, 1);
	
	/* Enable Tx DMA */
	HAL_UART_SetIRQ(UART_ID_1, UART_IRQ_TX_DMA_DONE, 0);
	HAL_UART_SetTransmitDMA(UART_ID_1, DMA_ID_1, 1);
	
	/* Enable Rx DMA */
	HAL_UART_SetIRQ(UART_ID_1, UART_IRQ_RX_DMA_DONE, 0);
	HAL_UART_SetReceiveDMA(UART_ID_1, DMA_ID_2, 1);
	
	//HAL_UART_Receive(UART_ID_1, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);
	
}

void app_uart1_irq_handler(uint32_t event, void *context)
{
	/* error handling */
	//TO DO: Add your code here.
}
//------------------------------------------------------
void Init_SPI1(void)
{
	void app_spi1_irq_handler(uint32_t event, void *context);

	struct spi_cfg cfg;

	cfg.mode = SPI_MODE_MASTER;
	cfg.freq = SPI_FREQ_4MHZ;
	cfg.bit_order = SPI_BIT_ORDER_MSB_FIRST;
	cfg.sync_mode = SPI_SYNC_MODE_CPOL_1_CPHA_1;
	cfg.data_bit = SPI_DATA_BIT_16;
	cfg.ss_type = SPI_SS_MANUAL;
	cfg.irq_prio = DRIVER_PRIORITY_7;
	HAL_SPI_Init(SPI_ID_1, &cfg, app_spi1_irq_handler, NULL);
	HAL_SPI_SetDelay(SPI_ID_1, 5, 6, 7);
	
	/* SPI Transfer/Receive example code */
	//HAL_SPI_SetTransmitDMA(SPI_ID_1, DMA_ID_3, 1);
	//HAL_SPI_Receive(SPI_ID_1, data_ptr, data_size, SPI_IO_TYPE_NON_BLOCK);
}

void app_spi1_irq_handler(uint32_t event, void* context)
{
	if (event & SPI_EVENT_TRANSFER_DONE)
	{
		//complete = 1;
	}
	
	if (event & SPI_EVENT_OVERRUN)
	{
		/* SPI_EVENT_OVERRUN */
	}
	
	if (event & SPI_EVENT_UNDERRUN)
	{
		/* SPI_EVENT_UNDERRUN */
	}
}
//------------------------------------------------------
void Init_I2C0(void)
{
	void app_i2c0_irq_handler(uint32_t event, void *context);

	struct i2c_cfg cfg;

	HAL_I2C_Deinit(I2C_ID_0);
	
	cfg.freq = I2C_FREQ_200KHZ;
	cfg.irq_prio = DRIVER_PRIORITY_6;
	HAL_I2C_Init(I2C_ID_0, &cfg, app_i2c0_irq_handler, NULL);
	
	// Set Own slave address for I2C device
	HAL_I2C_SetOwnAddress(I2C_ID_0, 0x7e);
}

void	app_i2c0_irq_handler(uint32_t event, void *context)
{
	//i2c_event = event;
}

//------------------------------------------------------
void Init_CRC(void)
{
	void app_crc_irq_handler(uint32_t event, void *context);

	struct crc_cfg cfg;
	
	cfg.out_inv = 0;
	cfg.out_rev = 1;
	cfg.in_rev = 0;
	cfg.poly = CRC_POLY_CRC8;
	cfg.irq_prio = DRIVER_PRIORITY_7;
	
	HAL_CRC_Init(&cfg, app_crc_irq_handler, NULL);
	HAL_CRC_SetDMA(DMA_ID_2, 1);
	
	//crc_done = 0;
	//HAL_CRC_Compute(0x0, APP_CRC_DATA, APP_CRC_SIZE, &crc);
	//while (crc_done == 0);
	
}

void app_crc_irq_handler(uint32_t event, void *context)
{
	if (event == CRC_EVENT_DONE)
	{
		//crc_done = 1;
	}
}
