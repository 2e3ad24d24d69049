/* Selects the XSOSC clock for the RTCC, sets 12-hour mode and leaves it stopped. */
void Init_RTCC(void)
{
	RTCC_CFG_Type RTCC_Config;
	
	HAL_SCU_Peripheral_ClockSelection( PPCLKSR_RTCCLK, RTCCLK_XSOSC );
	/* The reset comes before configuration, since a later one would discard the settings. */
	HAL_SCU_Peripheral_SetReset2( 1 << SCUCG_PPRST2_RTCRST_Pos );
	
	/* Gives fields not assigned below a known zero. */
	memset((void*)&RTCC_Config, 0, sizeof(RTCC_Config));
	RTCC_Config.rtccIntIn = RTCC_RTIN_Disable;
	RTCC_Config.rtccHS24 = RTCC_12HS;
	RTCC_Config.rtccOutsel = RTCC_RTO_1;
	HAL_RTCC_Init( &RTCC_Config );
	
	RTCC_SetYEAR( 0x00 );
	RTCC_SetMONTH( 0x00 );
	RTCC_SetDAY( 0x00 );
	RTCC_SetWEEK( RTCC_Sunday );
	RTCC_SetHOUR( 0x00 );
	RTCC_SetMIN( 0x00 );
	RTCC_SetSEC( 0x00 );
	RTC->CR |= RTCC_ALDIS;
	RTC->CR |= RTCC_ALIDIS;
	
	HAL_RTCC_Cmd( DISABLE );
}

