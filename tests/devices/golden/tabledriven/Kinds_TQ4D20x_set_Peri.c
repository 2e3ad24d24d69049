	uint8_t	uart_buffer[8];
	
static void UART1_IRQ_Callback(uint32_t event, void* context);

//------------------------------------------------------
void Init_UART1(void)
{
	struct uart_cfg cfg;
	
	cfg.baudrate = 115200;
	cfg.data_bit =  UART_DATA_BIT_8;
	cfg.parity_bit = UART_PARITY_BIT_EVEN;
	cfg.stop_bit = UART_STOP_BIT_2;
	HAL_UART_Init(UART_ID_1, &cfg, UART1_IRQ_Callback, NULL);
	
	HAL_UART_SetIRQ(UART_ID_1, UART_IRQ_RX_AVAIL, 1);
	HAL_UART_SetIRQ(UART_ID_1, UART_IRQ_TX_EMPTY, 0);
	
	HAL_UART_Receive(UART_ID_1, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);
	
}

static void UART1_IRQ_Callback(uint32_t event, void* context)
{
	int32_t ret;
	
	if (event & UART_EVENT_RECEIVE_DONE)
	{
		/* UART received, assign received byte to be transmitted (loopback) */
		//TO DO: Add your code here.

		HAL_UART_Transmit(UART_ID_1, uart_buffer, 1, UART_IO_TYPE_BLOCK);
		
		/* Receive 1 byte again */
		//TO DO: Add your code here.
		ret = HAL_UART_Receive(UART_ID_1, uart_buffer, 1, UART_IO_TYPE_NON_BLOCK);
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
void Init_SPI2(void)
{
	struct spi_cfg cfg;
	
	cfg.mode = SPI_MODE_SLAVE;
	cfg.freq = SPI_FREQ_125KHZ;
	cfg.bit_order = SPI_BIT_ORDER_MSB_FIRST;
	cfg.sync_mode = SPI_SYHC_MODE_CPOL_1_CPHA_1;
	cfg.data_bit = SPI_DATA_BIT_16;
	cfg.ss_type = SPI_SS_MANUAL;
	cfg.irq_prio = 7;
	
	HAL_SPI_Init(SPI_ID_2, &cfg, NULL, NULL);
	
	//HAL_SPI_SSManual(SPI_ID_0, SPI_SS_STATE_LOW);
	//HAL_SPI_Transmit(SPI_ID_0, send_val, len, SPI_IO_TYPE_BLOCK);
	//HAL_SPI_SSManual(SPI_ID_0, SPI_SS_STATE_HIGH);
	
}

void SPI2_IRQ_Callback(uint32_t event, void* context)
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

void app_i2c1_irq_handler(uint32_t event, void *context);

//------------------------------------------------------
void Init_I2C1(void)
{
	struct i2c_cfg cfg;
	
	HAL_I2C_Deinit(I2C_ID_1);
	
	cfg.freq = I2C_FREQ_400KHZ;
	cfg.irq_prio = DRIVER_PRIORITY_3;
	HAL_I2C_Init(I2C_ID_1, &cfg, app_i2c1_irq_handler, NULL);
}

void	app_i2c1_irq_handler(uint32_t event, void *context)
{
	//i2c_event = event;
}

//------------------------------------------------------
void Init_CRC(void)
{
	struct crc_cfg cfg;
	
	cfg.out_inv = 1;
	cfg.out_rev = 0;
	cfg.in_rev = 1;
	cfg.poly = CRC_POLY_CRC16;
	cfg.irq_prio = 15;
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
	cfg.gcp = 0x00001234;
	cfg.casr = RNG_CLK_OSC;
	cfg.lfsr = RNG_CLK_LSIHSI;
	cfg.seed = 0xDEADBEEF;
	cfg.irq_prio = 3;
	HAL_RNG_Init(&cfg, RNG_IRQ_Callback, NULL);
	/* request to generate a random number */
	//HAL_RNG_Generate(&value, RNG_IO_TYPE_NON_BLOCK);
}

void RNG_IRQ_Callback(uint32_t event, void *context)
{
	//TO DO: Add your code from here.
}

//------------------------------------------------------
void Init_AES128(void)
{
	struct aes128_cfg cfg;
	uint32_t	key[4];
	
	cfg.out_order = AES128_ORDER_MSB_BYTE;
	cfg.in_order = AES128_ORDER_MSB_WORD;
	cfg.irq_prio = 2;
	HAL_AES128_Init(&cfg, AES128_IRQ_Callback, NULL);
	
	HAL_AES128_SetTransmitDMA(DMA_ID_0, 1);
	/* set key */
	key[0] = 0x1234ABCD;
	key[1] = 0x0;
	key[2] = 0xFFFFFFFE;
	key[3] = 0xA5;
	HAL_AES128_SetKey(key);
	
	/* set plain text and start aes */
	//HAL_AES128_Encrypt(app_encrypted, app_ref_text, AES128_IO_TYPE_NON_BLOCK);
}

static void AES128_IRQ_Callback(uint32_t event, void* context)
{
	if (event == AES128_EVENT_ENCRYPT_DONE)
	{
		//TO DO: Add your code from here.
		//aes_encrypt_done = 1;
	}
	else if (event == AES128_EVENT_DECRYPT_DONE)
	{
		//TO DO: Add your code from here.
		//aes_decrypt_done = 1;
	}
}

