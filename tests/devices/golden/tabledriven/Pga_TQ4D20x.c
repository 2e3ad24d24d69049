//------------------------------------------------------
void Init_PGA0(void)
{
	struct pga_cfg cfg;
	(void)cfg;	// no amplifier enabled leaves it unused
	
	/* initialize PGA */
	 
	cfg.ampi = PGA_CR_AMPISEL_21;
	cfg.gain = PGA_GAINSEL_5_000;
	cfg.ugain = PGA_UGAIN_ENABLE;
	HAL_PGA_Init(PGA_ID_1, &cfg);
	 
	/* Enable PGA  */
	HAL_PGA_Start(PGA_ID_1); 
}

