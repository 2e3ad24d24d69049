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
	MP0->OLR  = 0x00000000;
	MP0->FOLR  = 0x00000000;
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
	MP0->PCR0  = 0x00000080;
	MP0->PCR1  = 0x00000080;
	MP0->ATR1  = 0x00000000;
	MP0->ATR2  = 0x00000000;
	MP0->ATR3  = 0x00000000;
	MP0->ATR4  = 0x00000000;
	MP0->ATR5  = 0x00000000;
	MP0->ATR6  = 0x00000000;
	
	NVIC_SetPriority(MPWM0PROT_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(MPWM0PROT_IRQn);
	NVIC_SetPriority(MPWM0OVV_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(MPWM0OVV_IRQn);
}

void MPWM0PROT_IRQHandler(void)
{
	uint32_t	sts = MP0->PSR0;

	if (sts & 0x80) {	//PROTIF
			MP0->PSR0 = 0xCA80;
			//TO DO: Add your code from here.
	}
	if (sts & 0x20) {	//WHPROTF
			MP0->PSR0 = 0xCA20;
			//TO DO: Add your code from here.
	}
	if (sts & 0x10) {	//VHPROTF
			MP0->PSR0 = 0xCA10;
			//TO DO: Add your code from here.
	}
	if (sts & 0x08) {	//UHPROTF
			MP0->PSR0 = 0xCA08;
			//TO DO: Add your code from here.
	}
	if (sts & 0x04) {	//WLPROTF
			MP0->PSR0 = 0xCA04;
			//TO DO: Add your code from here.
	}
	if (sts & 0x02) {	//VLPROTF
			MP0->PSR0 = 0xCA02;
			//TO DO: Add your code from here.
	}
	if (sts & 0x01) {	//ULPROTF
			MP0->PSR0 = 0xCA01;
			//TO DO: Add your code from here.
	}
}

void	MPWM0OVV_IRQHandler(void)
{
	uint32_t	sts = MP0->PSR1;

	if (sts & 0x80) {	//PROTIF
			MP0->PSR1 = 0xCB80;
			//TO DO: Add your code from here.
	}
	if (sts & 0x01) {	//ULPROTF
			MP0->PSR1 = 0xCB01;
			//TO DO: Add your code from here.
	}
	if (sts & 0x02) {	//VLPROTF
			MP0->PSR1 = 0xCB02;
			//TO DO: Add your code from here.
	}
	if (sts & 0x04) {	//WLPROTF
			MP0->PSR1 = 0xCB04;
			//TO DO: Add your code from here.
	}
	if (sts & 0x08) {	//UHPROTF
			MP0->PSR1 = 0xCB08;
			//TO DO: Add your code from here.
	}
	if (sts & 0x10) {	//VHPROTF
			MP0->PSR1 = 0xCB10;
			//TO DO: Add your code from here.
	}
	if (sts & 0x20) {	//WHPROTF
			MP0->PSR1 = 0xCB20;
			//TO DO: Add your code from here.
	}
}

