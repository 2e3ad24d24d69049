	uint8_t	uart_buffer[8];
	
static void UART0_IRQ_Callback(uint32_t event, void* context);

//------------------------------------------------------
void Init_UART0(void)
{
	struct uart_cfg cfg;
	
	cfg.baudrate = 9600;
	cfg.data_bit =  UART_DATA_BIT_5;
	cfg.parity_bit = UART_PARITY_BIT_NONE;
	cfg.stop_bit = UART_STOP_BIT_1;
	HAL_UART_Init(UART_ID_0, &cfg, UART0_IRQ_Callback, NULL);
	
	HAL_UART_SetIRQ(UART_ID_0, UART_IRQ_RX_AVAIL, 0);
	HAL_UART_SetIRQ(UART_ID_0, UART_IRQ_TX_EMPTY, 0);
	
	HAL_UART_Receive(UART_ID_0, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);
	
}

static void UART0_IRQ_Callback(uint32_t event, void* context)
{
	int32_t ret;
	
	if (event & UART_EVENT_RECEIVE_DONE)
	{
		/* UART received, assign received byte to be transmitted (loopback) */
		//TO DO: Add your code here.

		HAL_UART_Transmit(UART_ID_0, uart_buffer, 1, UART_IO_TYPE_BLOCK);
		
		/* Receive 1 byte again */
		//TO DO: Add your code here.
		ret = HAL_UART_Receive(UART_ID_0, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);
		if (ret != DRIVER_ERROR_OK)
		{
			/* error occured */
			//TO DO: Add your code here.

		}
		
		/* Transmit received byte */
		//TO DO: Add your code here.

		//ret = HAL_UART_Transmit(UART_ID_0, app_uart_tx_buf, 1, UART_IO_TYPE_NON_BLOCK);
		if (ret != DRIVER_ERROR_OK)
		{
			/* error occured */
			//TO DO: Add your code here.

		}
		
		//TO DO: Add your code here.

		//app_uart_rx_done = 1;
	}
	
	if (event & UART_EVENT_TRANSMIT_DONE)
	{
		/* do nothing */
		//TO DO: Add your code here.

		//app_uart_tx_done = 1;
	}
	
	/* error handling */
	//TO DO: Add your code here.

}

	uint8_t	uart_buffer[8];
	
static void UART5_IRQ_Callback(uint32_t event, void* context);

//------------------------------------------------------
void Init_UART5(void)
{
	struct uart_cfg cfg;
	
	cfg.baudrate = 9600;
	cfg.data_bit =  UART_DATA_BIT_5;
	cfg.parity_bit = UART_PARITY_BIT_NONE;
	cfg.stop_bit = UART_STOP_BIT_1;
	HAL_UART_Init(UART_ID_5, &cfg, UART5_IRQ_Callback, NULL);
	
	HAL_UART_SetIRQ(UART_ID_5, UART_IRQ_RX_AVAIL, 0);
	HAL_UART_SetIRQ(UART_ID_5, UART_IRQ_TX_EMPTY, 0);
	
	HAL_UART_Receive(UART_ID_5, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);
	
}

static void UART5_IRQ_Callback(uint32_t event, void* context)
{
	int32_t ret;
	
	if (event & UART_EVENT_RECEIVE_DONE)
	{
		/* UART received, assign received byte to be transmitted (loopback) */
		//TO DO: Add your code here.

		HAL_UART_Transmit(UART_ID_5, uart_buffer, 1, UART_IO_TYPE_BLOCK);
		
		/* Receive 1 byte again */
		//TO DO: Add your code here.
		ret = HAL_UART_Receive(UART_ID_5, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);
		if (ret != DRIVER_ERROR_OK)
		{
			/* error occured */
			//TO DO: Add your code here.

		}
		
		/* Transmit received byte */
		//TO DO: Add your code here.

		//ret = HAL_UART_Transmit(UART_ID_0, app_uart_tx_buf, 1, UART_IO_TYPE_NON_BLOCK);
		if (ret != DRIVER_ERROR_OK)
		{
			/* error occured */
			//TO DO: Add your code here.

		}
		
		//TO DO: Add your code here.

		//app_uart_rx_done = 1;
	}
	
	if (event & UART_EVENT_TRANSMIT_DONE)
	{
		/* do nothing */
		//TO DO: Add your code here.

		//app_uart_tx_done = 1;
	}
	
	/* error handling */
	//TO DO: Add your code here.

}

//------------------------------------------------------
void Init_SPI1(void)
{
	struct spi_cfg cfg;
	
	cfg.mode = SPI_MODE_MASTER;
	cfg.freq = SPI_FREQ_1MHZ;
	cfg.bit_order = SPI_BIT_ORDER_LSB_FIRST;
	cfg.sync_mode = SPI_SYHC_MODE_CPOL_0_CPHA_0;
	cfg.data_bit = SPI_DATA_BIT_8;
	cfg.ss_type = SPI_SS_AUTO;
	cfg.irq_prio = 0;
	
	HAL_SPI_Init(SPI_ID_1, &cfg, NULL, NULL);
	
	//HAL_SPI_SSManual(SPI_ID_0, SPI_SS_STATE_LOW);
	//HAL_SPI_Transmit(SPI_ID_0, send_val, len, SPI_IO_TYPE_BLOCK);
	//HAL_SPI_SSManual(SPI_ID_0, SPI_SS_STATE_HIGH);
	
}

void SPI1_IRQ_Callback(uint32_t event, void* context)
{
	if (event & SPI_EVENT_TRANSFER_DONE)
	{
		//TO DO: Add your code here.

	}

	if (event & SPI_EVENT_OVERRUN)
	{
		//TO DO: Add your code here.

		//LOG("SPI_EVENT_OVERRUN\n");
	}

	if (event & SPI_EVENT_UNDERRUN)
	{
		//TO DO: Add your code here.

		//LOG("SPI_EVENT_UNDERRUN\n");
	}
}

void app_i2c0_irq_handler(uint32_t event, void *context);

//------------------------------------------------------
void Init_I2C0(void)
{
	struct i2c_cfg cfg;
	
	HAL_I2C_Deinit(I2C_ID_0);
	
	cfg.freq = I2C_FREQ_100KHZ;
	cfg.irq_prio = DRIVER_PRIORITY_0;
	HAL_I2C_Init(I2C_ID_0, &cfg, app_i2c0_irq_handler, NULL);
	
	// Set Own slave address for I2C device
	HAL_I2C_SetOwnAddress(I2C_ID_0, 0x10);
}

void	app_i2c0_irq_handler(uint32_t event, void *context)
{
	//i2c_event = event;
}

//------------------------------------------------------
void Init_CRC(void)
{
	struct crc_cfg cfg;
	
	cfg.out_inv = 0;
	cfg.out_rev = 0;
	cfg.in_rev = 0;
	cfg.poly = CRC_POLY_CRC32;
	cfg.irq_prio = 0;
	HAL_CRC_Init(&cfg, CRC_IRQ_Callback, NULL);
	
	//HAL_CRC_SetDMA(DMA_ID_0, 1);
	//HAL_CRC_Compute(0xFFFFFFFFUL, APP_CRC_DATA, APP_CRC_SIZE, &crc);
}

static void CRC_IRQ_Callback(uint32_t event, void* context)
{
	if (event == CRC_EVENT_DONE)
	{
		//TO DO: Add your code from here.
		//crc_done = 1;
	}
}

//------------------------------------------------------
void Init_RNG(void)
{
	struct rng_cfg cfg;
	
	/* initialize RNG */
	cfg.gcp = 0x00000000;
	cfg.casr = RNG_CLK_OSC;
	cfg.lfsr = RNG_CLK_OSC;
	cfg.seed = 0x00000000;
	cfg.irq_prio = 0;
	HAL_RNG_Init(&cfg, NULL, NULL);
}

