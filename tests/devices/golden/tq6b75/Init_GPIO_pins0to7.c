//------------------------------------------------------
void Init_GPIO(void)
{
	SCU->PER1 = SCU->PER1
		| (1 << 13)     // GPIOF
		| (1 << 10)     // GPIOC
		| (1 << 9) 	    // GPIOB
		| (1 << 8)  	// GPIOA
		;
	
	//Peripheral Clock Enable Register 1 0:Disable, 1:Enable
	SCU->PCER1 = SCU->PCER1
		| (1 << 13)     // GPIOF
		| (1 << 10)     // GPIOC
		| (1 << 9)   	// GPIOB
		| (1 << 8)   	// GPIOA
		;
	
	PORT_ACCESS_EN();  // enable writing permittion of ALL PCU register
	
	// GPIO-A --------------
	PA->MOD = 0xFFFFA206;
	PA->TYP = 0x00000002;
	PA->AFSR1 = 0x970A0000;
	PA->AFSR2 = 0x00000000;
	PA->PUPD = 0x00000088;
	PA->DBCR = 0x00000008;
	//PA->DBCR |= 0x??;	// bit18~16=Debounce finter
	//PORT_ACCESS_DIS();  // dnable writing permittion of ALL PCU register
}

