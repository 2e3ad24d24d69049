// Starts the watch timer from divided MCLK without an interrupt, selecting its clock before the
// timer is set up.
void Init_WatchTimer(void)
{
	// Interval Error(ms)
	WT_CFG_Type wtCfg;
	
	// Divide MCLK
	SCUCG->SCDIVR1 &= ~SCUCG_SCDIVR1_WLDIV_Msk;
	SCUCG->SCDIVR1 |= 0 << SCUCG_SCDIVR1_WLDIV_Pos;
	
	HAL_SCU_Peripheral_EnableClock2(PPCLKEN2_WTCLKE, PPxCLKE_Enable);
	HAL_SCU_Peripheral_ClockSelection(PPCLKSR_WTCLK, WTCLK_DividedMCLK);
	wtCfg.wtClkDiv = WT_DIV_2_7;
	wtCfg.wtTmrConst = 0x000;
	HAL_WT_Init(&wtCfg);
	HAL_WT_Start(ENABLE);
}

