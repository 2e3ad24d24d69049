void SystemClock_Config(void)
{
	CLK_SetDivider(2);
	-dash kept
	
	SystemCoreClock = 48000000.000;
