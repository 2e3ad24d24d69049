//------------------------------------------------------
void Init_I2C(void)
{
	// Initialize I2C peripheral - Slave mode
	HAL_I2C_Init(IC, 400000);		// 400kbps
	
	// Set Own slave address for I2C device
	HAL_I2C_Slave_SetAddress(IC, 0x3a, ENABLE);
	
	// Set NVIC Interrupt Priority
	NVIC_SetPriority(IIC_IRQn, 3);
}

void	I2C_IRQHandler(void)
{
	/* Slave Mode */
	HAL_I2C_Slave_IRQHandler_IT(IC);

}

