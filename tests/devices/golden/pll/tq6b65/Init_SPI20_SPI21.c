//------------------------------------------------------
void Init_SPI20(void)
{
	SPI_CFG_Type SPI_config;
	
	// Zeroes any field not assigned below, so HAL_SPI_Init never sees leftover stack contents.
	memset((void*)&SPI_config, 0, sizeof(SPI_config));
	SPI_config.Databit = SPI_DS_8BITS;
	SPI_config.CPHA = SPI_CPHA_LO;
	SPI_config.CPOL = SPI_CPOL_LO;
	SPI_config.DataDir = SPI_LSB_FIRST;
	// An SPI slave is clocked by its master, unlike SPI21 below, which is set up as master.
	SPI_config.Mode = SPI_SLAVE_MODE;
	SPI_config.BaudRate = 65535;
	HAL_SPI_Init(SPI20, &SPI_config);
	// SPI0 enable
	HAL_SPI_Cmd(SPI20, ENABLE); 
}

// Lets the NVIC calls below use a per-port name for the USART12_13_SPI21_IRQn vector.
#define SPI21_IRQn	USART12_13_SPI21_IRQn

//------------------------------------------------------
void Init_SPI21(void)
{
	SPI_CFG_Type SPI_config;
	
	memset((void*)&SPI_config, 0, sizeof(SPI_config));
	SPI_config.Databit = SPI_DS_16BITS;
	SPI_config.CPHA = SPI_CPHA_LO;
	SPI_config.CPOL = SPI_CPOL_LO;
	SPI_config.DataDir = SPI_LSB_FIRST;
	SPI_config.Mode = SPI_MASTER_MODE;
	SPI_config.BaudRate = 31;
	HAL_SPI_Init(SPI21, &SPI_config);
	
	// SPI0 rx interrupt enable
	HAL_SPI_IntConfig((SPI_Type *)SPI21, SPI_INTCFG_RXIE, ENABLE);
	// The other four sources are switched off explicitly, leaving receive as the one enabled here.
	HAL_SPI_IntConfig((SPI_Type *)SPI21, SPI_INTCFG_TXIE, DISABLE);
	HAL_SPI_IntConfig((SPI_Type *)SPI21, SPI_INTCFG_SSCIE, DISABLE);
	HAL_SPI_IntConfig((SPI_Type *)SPI21, SPI_INTCFG_RXDIE, DISABLE);
	HAL_SPI_IntConfig((SPI_Type *)SPI21, SPI_INTCFG_TXDIE, DISABLE);
	// SPI0 enable
	HAL_SPI_Cmd(SPI21, ENABLE); 
	
	// Set before the enable so the first interrupt already runs at level 3; lower numbers are more
	// urgent.
	NVIC_SetPriority(SPI21_IRQn, 3);
	NVIC_EnableIRQ(SPI21_IRQn); 
	
}

void SPI21_IRQHandler(void)
{
	//TO DO: Add your code from here.
}

