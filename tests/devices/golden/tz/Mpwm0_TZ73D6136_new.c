//------------------------------------------------------
void Init_MPWM0(void)
{
	// MPWM_Init(...) ignores user setting
	// And more, Lib. is too slow to control motor
	// So, direct SFR accessing is needed as follow
	
	// Set up peripheral clock for MPWM module
	SCU->PER2 |= SCU_PER2_MPWM0_Msk;
	SCU->PCER2 |= SCU_PCER2_MPWM0_Msk;
	
	MP0->MR  = 0x00000000;
	MP0->PMR  = 0x00000000;
	MP0->OCR  = 0x00000000;
	MP0->PRD  = 0x0000FFFF;
	MP0->DUH  = 0x00000000;
	MP0->DVH  = 0x00000000;
	MP0->DWH  = 0x00000000;
	MP0->DUL  = 0x00000000;
	MP0->DVL  = 0x00000000;
	MP0->DWL  = 0x00000000;
	MP0->CR1  = 0x00000000;
	MP0->CR2  = 0x00000000;
	MP0->IER  = 0x00000000;
	MP0->DTR  = 0x00000000;
	MP0->PCR  = 0x00000000;
	MP0->OVCR  = 0x00000000;
	MP0->ATCR  = 0x00000000;
	MP0->ATR1  = 0x00000000;
	MP0->ATR2  = 0x00000000;
	MP0->ATR3  = 0x00000000;
	MP0->ATR4  = 0x00000000;
	MP0->ATR5  = 0x00000000;
	MP0->ATR6  = 0x00000000;
}

