//------------------------------------------------------
void Init_DMAC3(void)
{
	/* DMA3 configuration */
	struct dma_cfg cfg;
	
	HAL_DMA_Init();
	
	/* Initialize the FRT with the configuration */
	cfg.peri = DMA_PERI_NONE;
	cfg.size = DMA_BUS_SIZE_BYTE;
	cfg.dir = DMA_DIR_MEM_TO_PERI;
	HAL_DMA_Setup(DMA_ID_3, &cfg);
	
	/* DMA Transfer start example*/
	//HAL_DMA_Start(DMA_ID_3, /* src */ 0x40000000, /* dst */ 0x20000000, /* length */ 0x0000);
}

//------------------------------------------------------
void Init_UART2(void)
{
	void app_uart2_irq_handler(uint32_t event, void *context);

	struct uart_cfg cfg;

	cfg.baudrate = 9600;
	cfg.data_bit =  UART_DATA_BIT_5;
	cfg.parity_bit = UART_PARITY_BIT_NONE;
	cfg.stop_bit = UART_STOP_BIT_1;
	cfg.irq_prio = 0;
	HAL_UART_Init(UART_ID_2, &cfg, app_uart2_irq_handler, NULL);
	
	//HAL_UART_Receive(UART_ID_2, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);
	
}

void app_uart2_irq_handler(uint32_t event, void *context)
{
	/* error handling */
	//TO DO: Add your code here.
}
//------------------------------------------------------
void Init_SPI0(void)
{
	void app_spi0_irq_handler(uint32_t event, void *context);

	struct spi_cfg cfg;

	cfg.mode = SPI_MODE_SLAVE;
	cfg.freq = SPI_FREQ_500KHZ;
	cfg.bit_order = SPI_BIT_ORDER_LSB_FIRST;
	cfg.sync_mode = SPI_SYNC_MODE_CPOL_0_CPHA_0;
	cfg.data_bit = SPI_DATA_BIT_8;
	cfg.ss_type = SPI_SS_AUTO;
	cfg.irq_prio = DRIVER_PRIORITY_0;
	HAL_SPI_Init(SPI_ID_0, &cfg, app_spi0_irq_handler, NULL);
	HAL_SPI_SetDelay(SPI_ID_0, 1, 1, 1);
	
	/* SPI Transfer/Receive example code */
	//HAL_SPI_Transmit(SPI_ID_0, data_ptr, data_size, SPI_IO_TYPE_NON_BLOCK);
	//HAL_SPI_Receive(SPI_ID_0, data_ptr, data_size, SPI_IO_TYPE_NON_BLOCK);
}

void app_spi0_irq_handler(uint32_t event, void* context)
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
void Init_I2C1(void)
{
	void app_i2c1_irq_handler(uint32_t event, void *context);

	struct i2c_cfg cfg;

	HAL_I2C_Deinit(I2C_ID_1);
	
	cfg.freq = I2C_FREQ_100KHZ;
	cfg.irq_prio = DRIVER_PRIORITY_0;
	HAL_I2C_Init(I2C_ID_1, &cfg, app_i2c1_irq_handler, NULL);
	
	// Set Own slave address for I2C device
	HAL_I2C_SetOwnAddress(I2C_ID_1, 0x10);
}

void	app_i2c1_irq_handler(uint32_t event, void *context)
{
	//i2c_event = event;
}

//------------------------------------------------------
void Init_CRC(void)
{
	void app_crc_irq_handler(uint32_t event, void *context);

	struct crc_cfg cfg;
	
	cfg.out_inv = 0;
	cfg.out_rev = 0;
	cfg.in_rev = 0;
	cfg.poly = CRC_POLY_CRC32;
	cfg.irq_prio = DRIVER_PRIORITY_0;
	
	HAL_CRC_Init(&cfg, app_crc_irq_handler, NULL);
	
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
