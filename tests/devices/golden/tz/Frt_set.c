//------------------------------------------------------
void Init_FRT(void)
{
	// Period : 1.007080ms, (SubOSC)
	HAL_FRT_ClockSource(FRT, FRT_SUBOSC);
	HAL_FRT_ModeInit(FRT);
	HAL_FRT_SetPeriod(FRT, 0x00000020);
	FRT->MR |= FRT_MR_MCD_Msk;	//Disable match clear
	
	HAL_FRT_OverflowInterrupt(FRT, ENABLE);
	HAL_FRT_MatchInterrupt(FRT, ENABLE);
	NVIC_SetPriority(FRT_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(FRT_IRQn);
	HAL_FRT_Run(FRT, ENABLE);
}

void FRT_IRQHandler(void)
{
	uint16_t status;

	status = HAL_FRT_GetStatus(FRT);				// Get FRT Status

	if (status & 0x01) { // match interrupt  
		HAL_FRT_SetStatus(FRT, 0x01);
		//TO DO: Add your code from here.

	}

	if (status & 0x02) { // overflow interrupt  
		HAL_FRT_SetStatus(FRT, 0x02);
		//TO DO: Add your code from here.

	}
}

