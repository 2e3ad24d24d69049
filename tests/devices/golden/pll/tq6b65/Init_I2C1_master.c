//------------------------------------------------------
void Init_I2C1(void)
{
	// Initialize I2C peripheral - Master mode
	HAL_I2C_Init(I2C1, 400000);		// 400kbps
	
	/* Set Interrupt enable or disable */
	HAL_I2C_IntCmd(I2C1, FALSE);
	
	HAL_I2C_SetSclLowTimeout(I2C1, ENABLE, DISABLE, 1000);
}

