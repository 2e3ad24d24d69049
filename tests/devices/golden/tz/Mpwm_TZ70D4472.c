//------------------------------------------------------
void Init_MPWM(void)
{
	// MPWM_Init(...) ignores user setting
	// And more, Lib. is too slow to control motor
	// So, direct SFR accessing is needed as follow
	
	// Set up peripheral clock for MPWM module
	SCU->PER2 |= SCU_PER2_MPWM_Msk;
	SCU->PCER2 |= SCU_PCER2_MPWM_Msk;
	
	MP->MR  = 0x00000024;
	MP->OLR  = 0x00000008;
	MP->FOLR  = 0x00000004;
	MP->PRD  = 0x000003E8;
	MP->DUH  = 0x00000000;
	MP->DVH  = 0x00000000;
	MP->DWH  = 0x00000000;
	MP->DUL  = 0x000000FA;
	MP->DVL  = 0x00000000;
	MP->DWL  = 0x00000000;
	MP->CR1  = 0x00000001;
	MP->CR2  = 0x00000000;
	MP->IER  = 0x00000001;
	MP->DTR  = 0x00004120;
	MP->PCR0  = 0x00008088;
	MP->PCR1  = 0x00000080;
	MP->ATR1  = 0x00000000;
	MP->ATR2  = 0x000A01F4;
	MP->ATR3  = 0x00000000;
	MP->ATR4  = 0x00000000;
	MP->ATR5  = 0x00000000;
	MP->ATR6  = 0x00000000;
	
	NVIC_SetPriority(MPWM_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(MPWM_IRQn);
	NVIC_SetPriority(MPWMPROT_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(MPWMPROT_IRQn);
	NVIC_SetPriority(MPWMOVV_IRQn, ((0x01 << 1) | 0x01));
	NVIC_EnableIRQ(MPWMOVV_IRQn);
}

void	MPWM0_IRQHandler(void)
{
	int	sr;
	sr = MP->SR;

	if (sr & 0x80)	//BV_PRDIF
	{
		MP->SR = 0x80;
		//TO DO: Add your code from here.
	}
	if (sr & 0x40)	//BV_BOTIF
	{
		MP->SR = 0x40;
		//TO DO: Add your code from here.
	}
	if (sr & 0x01)	//BV_ULIF_ATR1F
	{
		MP->SR = 0x01;
		//TO DO: Add your code from here.
	}
	if (sr & 0x02)	//BV_VLIF_ATR2F
	{
		MP->SR = 0x02;
		//TO DO: Add your code from here.
	}
	if (sr & 0x04)	//BV_WLIF_ATR3F
	{
		MP->SR = 0x04;
		//TO DO: Add your code from here.
	}
	if (sr & 0x08)	//BV_UHIF_ATR4F
	{
		MP->SR = 0x08;
		//TO DO: Add your code from here.
	}
	if (sr & 0x10)	//BV_VHIF_ATR5F
	{
		MP->SR = 0x10;
		//TO DO: Add your code from here.
	}
	if (sr & 0x20)	//BV_WHIF_ATR6F
	{
		MP->SR = 0x20;
		//TO DO: Add your code from here.
	}
}

void MPWM0PROT_IRQHandler(void)
{
	uint32_t	sts = MP->PSR0;

	MP->PSR0 = 0xCA00 + (sts & 0xFF);
	if (sts & 0x80) {		//MPWM_OSR_PROT
		//TO DO: Add your code from here.
	}
	if (sts & 0x20) {		//MPWM_PSR_ULPROT
		//TO DO: Add your code from here.
	}
	if (sts & 0x10) {		//MPWM_PSR_VLPROT
		//TO DO: Add your code from here.
	}
	if (sts & 0x08) {		//MPWM_PSR_WLPROT
		//TO DO: Add your code from here.
	}
	if (sts & 0x04) {		//MPWM_PSR_UHPROT
		//TO DO: Add your code from here.
	}
	if (sts & 0x02) {		//MPWM_PSR_VHPROT
		//TO DO: Add your code from here.
	}
	if (sts & 0x01) {		//MPWM_PSR_WHPROT
		//TO DO: Add your code from here.
	}
}

void	MPWM0OVV_IRQHandler(void)
{
	uint32_t	sts = MP->PSR1;

	MP->PSR1 = 0xCB00 + (sts & 0xFF);
	if (sts & 0x80) {		//MPWM_OSR_PROT
		//TO DO: Add your code from here.
	}
	if (sts & 0x20) {		//MPWM_OSR_ULPROT
		//TO DO: Add your code from here.
	}
	if (sts & 0x10) {		//MPWM_OSR_VLPROT
		//TO DO: Add your code from here.
	}
	if (sts & 0x08) {		//MPWM_OSR_WLPROT
		//TO DO: Add your code from here.
	}
	if (sts & 0x04) {		//MPWM_OSR_UHPROT
		//TO DO: Add your code from here.
	}
	if (sts & 0x02) {		//MPWM_OSR_VHPROT
		//TO DO: Add your code from here.
	}
	if (sts & 0x01) {		//MPWM_OSR_WHPROT
		//TO DO: Add your code from here.
	}
}

