void Init_I2C1(void)
{
	// Initialize I2C peripheral - Slave mode
	HAL_I2C_Init((I2Cn_Type*)I2C1, 100000);		// 100kbps
	
	// Set Own slave address for I2C device
	HAL_I2C_Slave_SetAddress1((I2Cn_Type *)I2C1, 0x10, DISABLE);
	HAL_I2C_Slave_SetAddress2((I2Cn_Type *)I2C1, 0x20, DISABLE);
	
	/* Set Interrupt enable or disable */
	HAL_I2C_ConfigInterrupt((I2Cn_Type *)I2C1, FALSE);
}

