//------------------------------------------------------
void Init_I2C0(void)
{
	// Initialize I2C peripheral - Master mode
	I2C_Init(IC0, 100000);		// 100kbps
	
	/* Set Interrupt enable or disable */
	I2C_IntCmd(IC0, FALSE);
}

//------------------------------------------------------
void Init_I2C1(void)
{
	// Initialize I2C peripheral - Slave mode
	I2C_Init(IC1, 400000);		// 400kbps
	
	/* Set Interrupt enable or disable */
	I2C_IntCmd(IC1, TRUE);
	
	// Set Own slave address for I2C device
	I2C_SetOwnSlaveAddr(IC1, 0x3a, ENABLE);
	
	// Set NVIC Interrupt Priority
	NVIC_SetPriority(IIC1_IRQn, 2);
}

void	I2C1_IRQHandler(void)
{
	/* Slave Mode */
	I2C_Interrupt_SlaveHandler(IC1);

}

