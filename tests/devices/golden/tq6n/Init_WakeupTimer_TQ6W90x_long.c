void Init_WakeupTimer(void)
{
	// Interval 52.429(ms)
	HAL_SCU_SetWakupData(0xFFFF);
	SCUCC_ReloadWut(); // start counter
}

