//------------------------------------------------------
void Init_FRT(void)
{
	// Period : 1.000000ms, (LSI(400KHz))
	HAL_FRT_ClockSource(FRT, FRT_LSIOSC);
	HAL_FRT_ModeInit(FRT);
	HAL_FRT_SetPeriod(FRT, 0x00000018);
	FRT->MR &= ~(FRT_MR_MCD_Msk);	//Enable match clear
	HAL_FRT_Run(FRT, ENABLE);
}

