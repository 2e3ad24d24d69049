//------------------------------------------------------
void Init_I2C0(void)
{
	// Initialize I2C peripheral - Master mode
	HAL_I2C_Init(IC0, 100000);		// 100kbps
	
	// Set NVIC Interrupt Priority
	NVIC_SetPriority(IIC0_IRQn, 1);
}

void	I2C0_IRQHandler(void)
{
	/* Master Mode */
	HAL_I2C_Master_IRQHandler_IT(IC0);
	if (HAL_I2C_Master_GetState(IC0)) {
		//complete = TRUE;
	}
}

