// Selects the XSOSC clock for the RTCC, resets it, loads a start date and time in 24-hour mode,
// opens its interrupt and sets it running.
void Init_RTCC(void)
{
	RTCC_CFG_Type RTCC_Config;
	
	HAL_SCU_Peripheral_ClockSelection( PPCLKSR_RTCCLK, RTCCLK_XSOSC );
	HAL_SCU_Peripheral_SetReset2( 1 << SCUCG_PPRST2_RTCRST_Pos );
	
	memset((void*)&RTCC_Config, 0, sizeof(RTCC_Config));
	RTCC_Config.rtccIntIn = RTCC_RTIN_OncePer1min;
	RTCC_Config.rtccHS24 = RTCC_24HS;
	RTCC_Config.rtccOutsel = RTCC_RTO_32K;
	HAL_RTCC_Init( &RTCC_Config );
	
	// Values are BCD, so 0x25 stands for 25, not 37.
	RTCC_SetYEAR( 0x25 );
	RTCC_SetMONTH( 0x12 );
	RTCC_SetDAY( 0x31 );
	RTCC_SetWEEK( RTCC_Friday );
	RTCC_SetHOUR( 0x23 );
	RTCC_SetMIN( 0x59 );
	RTCC_SetSEC( 0x30 );
	RTC->CR |= RTCC_ALEN;
	RTC->CR |= RTCC_ALIEN;
	NVIC_SetPriority(RTCC_IRQn, 3);
	NVIC_EnableIRQ(RTCC_IRQn); 
	HAL_INT_EInt_MaskDisable(MSK_RTCC);
	
	// Started last, so counting begins from the loaded 23:59:30.
	HAL_RTCC_Cmd( ENABLE );
}

void RTCC_Handler(void)
{
	//TO DO: Add your code from here.
}

