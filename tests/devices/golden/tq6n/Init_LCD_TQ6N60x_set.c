void Init_LCD(void)
{
	LCD_CFG_Type      LCD_Config;
	int	i;
	static uint8_t* lcdfbuf;
	
	// select peripheral clock: WDTRC
	HAL_SCU_Peripheral_ClockSelection( PPCLKSR_LCDCLK, LCDCLK_WDTRC );
	
	// init lcd
	LCD_Config.BiasType = BTYPE_ExtRBias;	// BTYPE
	LCD_Config.Bias = IRSEL_RLCD3;		// IRSEL
	LCD_Config.Duty = DBS_2D2B;			// DBS
	LCD_Config.Clk = LCLK_1024Hz;			// LCLK
	LCD_Config.ContrastStep = VLCD_Step15;	// VLCD
	HAL_LCD_Init(&LCD_Config);
	
	// start address of Display Data RAM
	lcdfbuf = (uint8_t*)&LCD->DR0;     // &LCD->DR0(0x40005010)
	
	// init Display Data RAM
	for (i = 0; i < LCDBufSize; i++)
	{
		lcdfbuf[i] = 0x00;
	}
}

