/* Selects the XSOSC clock for the LCD block first, then applies bias, duty, clock and contrast
   settings together. */
void Init_LCD(void)
{
	LCD_CFG_Type LCD_Config;
	
	HAL_SCU_Peripheral_ClockSelection(PPCLKSR_LCDCLK, LCDCLK_XSOSC);
	LCD_Config.Bias = IRSEL_RLCD2;
	LCD_Config.Duty = DBS_5D3B;
	LCD_Config.Clk = LCLK_512Hz;
	LCD_Config.AutoBiasEn = LCDABC_On;
	LCD_Config.BiasTime = BMSEL_BMA7Clk;
	LCD_Config.Contrast = LCTEN_Enable;
	LCD_Config.ContrastStep = VLCD_Step11;
	HAL_LCD_Init(&LCD_Config);
}

