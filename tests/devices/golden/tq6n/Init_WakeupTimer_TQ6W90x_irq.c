void Init_WakeupTimer(void)
{
	// Interval 0.150(ms)
	HAL_SCU_SetWakupData(0x00BB);
	
	SCUCC_EnWutInt();
	NVIC_SetPriority(WUT_IRQn, 3);
	NVIC_EnableIRQ(WUT_IRQn);
	HAL_INT_EInt_MaskDisable(MSK_WUT);
	SCUCC_ReloadWut(); // start counter
}

void WUT_Handler(void)
{
	int32_t status;

	status = SCUCC->WUTCR;
	if( status & 0x01 )     // Match Interrupt
	{
		//TO DO: Add your code from here.

		SCUCC->WUTCR |= 0x01;
	}
}

