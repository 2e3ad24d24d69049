//------------------------------------------------------
void init_TIMER0(void)
{
	TIMER_Type *timer_type;
	
	TIMER_Stop(0);
	timer_type = TIMER_Get_Object(0);
	// Writes 0x7000, bits 12 to 14. This is a plain assignment, so the other CON bits become 0 at
	// the same time.
	timer_type->CON = 0x7 << 12;		//Clear Interrupt flags
	timer_type->CON = 0x00000000;
	timer_type->PRS = 0 - 1;
	timer_type->GRA = 0x00000000;
	timer_type->GRB = 0x00000000;
	timer_type->CMD = 0x00000002;	// Clear counter
	TIMER_Start(0);	// Timer run
}

//------------------------------------------------------
void Init_UART0(void)
{
	UART_CFG_Type UART_InitStruct;
	
	// The structure is zeroed because the buffer pointer and buffer sizes are not assigned here;
	// they must reach UART_Init as null and 0, not as stack garbage.
	memset(&UART_InitStruct, 0, sizeof(UART_InitStruct));
	UART_InitStruct.Baud_rate = 38400;
	UART_InitStruct.Databits =  UART_DATABIT_8;
	UART_InitStruct.Parity = UART_PARITY_NONE;
	UART_InitStruct.Stopbits = UART_STOPBIT_1;
	UART_Init((UART_Type*)UART0, &UART_InitStruct);
	
	UART0->FCR |= 0x01;
	UART_IFDelayConfig((UART_Type*)UART0, 0);
}

//------------------------------------------------------
void Init_I2C0(void)
{
	I2C_CONFIG	i2c_config;
	
	// The structure is not zeroed first, so a field left out here would hold an undefined value.
	i2c_config.slave_addr = 0x10;
	i2c_config.general_call = I2C_GENERAL_CALL_DISABLE;
	
	i2c_config.scl_low_duration = 0;
	i2c_config.scl_high_duration = 0;
	i2c_config.sda_hold_duration = 0;
	i2c_config.interval = 0x00;
	I2C_Init(I2C0, I2C_SLAVE, &i2c_config);
}

