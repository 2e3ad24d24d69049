//------------------------------------------------------
void Init_MPWM0(void)
{
	// MPWM_Init(...) ignores user setting
	// And more, Lib. is too slow to control motor
	// So, direct SFR accessing is needed as follow
	
	// Set up peripheral clock for MPWM module
	SCU->PER2 |= SCU_PER2_MPWM0_Msk;
	SCU->PCER2 |= SCU_PCER2_MPWM0_Msk;
	
	MP0->MR  = 0x00009003;
	MP0->PMR  = 0x00000110;
	MP0->OCR  = 0x00000000;
	MP0->PRD  = 0x000001F4;
	MP0->DUH  = 0x000000FA;
	MP0->DVH  = 0x00000000;
	MP0->DWH  = 0x000001F4;
	MP0->DUL  = 0x00000000;
	MP0->DVL  = 0x000000A6;
	MP0->DWL  = 0x00000000;
	MP0->CR1  = 0x00000380;
	MP0->CR2  = 0x00000000;
	MP0->IER  = 0x00000080;
	MP0->DTR  = 0x000080FF;
	MP0->PCR  = 0x00800003;
	MP0->OVCR  = 0x00800020;
	MP0->ATCR  = 0x00000003;
	MP0->ATR1  = 0x00010064;
	MP0->ATR2  = 0x00000000;
	MP0->ATR3  = 0x00000000;
	MP0->ATR4  = 0x00000000;
	MP0->ATR5  = 0x00000000;
	MP0->ATR6  = 0x00000000;
	
	NVIC_SetPriority(MPWM0_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(MPWM0_IRQn);
	NVIC_SetPriority(MPWM0PROT_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(MPWM0PROT_IRQn);
	NVIC_SetPriority(MPWM0OVV_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(MPWM0OVV_IRQn);
}

void	MPWM0_IRQHandler(void)
{
	int	sr;
	sr = MP0->SR;

	if (sr & 0x80)	//BV_PRDIF
	{
		MP0->SR = 0x80;
		//TO DO: Add your code from here.
	}
	if (sr & 0x40)	//BV_BOTIF
	{
		MP0->SR = 0x40;
		//TO DO: Add your code from here.
	}
	if (sr & 0x01)	//BV_ULIF_ATR1F
	{
		MP0->SR = 0x01;
		//TO DO: Add your code from here.
	}
	if (sr & 0x02)	//BV_VLIF_ATR2F
	{
		MP0->SR = 0x02;
		//TO DO: Add your code from here.
	}
	if (sr & 0x04)	//BV_WLIF_ATR3F
	{
		MP0->SR = 0x04;
		//TO DO: Add your code from here.
	}
	if (sr & 0x08)	//BV_UHIF_ATR4F
	{
		MP0->SR = 0x08;
		//TO DO: Add your code from here.
	}
	if (sr & 0x10)	//BV_VHIF_ATR5F
	{
		MP0->SR = 0x10;
		//TO DO: Add your code from here.
	}
	if (sr & 0x20)	//BV_WHIF_ATR6F
	{
		MP0->SR = 0x20;
		//TO DO: Add your code from here.
	}
}

void MPWM0PROT_IRQHandler(void)
{
	uint32_t	sts = MP0->PSR;
	(void)sts;

	MP0->PSR = 0x0000CAFF;

	//TO DO: Add your code from here.

}

void	MPWM0OVV_IRQHandler(void)
{
	uint32_t	sts = MP0->OVSR;
	(void)sts;

	MP0->OVSR = 0x0000CBFF;

	//TO DO: Add your code from here.

}

