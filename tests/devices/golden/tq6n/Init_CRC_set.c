void Init_CRC(void)
{
	// CRC Block Calculation
	
	CRC->INIT = 0xFFFFFFFF;
	
	CRC->SADR = 0x20000000;
	CRC->EADR = 0x200003FF;
	
	CRC->CR =  0
				| INCOMP_Enable		// Input Data Complement Control
				| RLTCLR_Init		// CRC/Checksum Result Data Register (CRC_RLT) Initialization
				| MODS_AutoMode		// User/Auto Mode Selection
				| MDSEL_Checksum			// CRC/Checksum Selection
				| POLYS_CRC32		// Polynomial Selection (CRC only)
				| SARINC_Enable		// CRC/Checksum Start Address Auto Increment Control (User mode only)
				| FIRSTBS_lsbFirst	// First Shifted-in Selection (CRC only)
				| INSIZE_8Bit;		// Input Data Size Selection
	
}

