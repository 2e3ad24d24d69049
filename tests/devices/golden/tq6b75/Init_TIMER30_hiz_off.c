//------------------------------------------------------
void Init_TIMER30(void)
{
	// The struct is not zeroed, so a field left out of the assignments below would hold an
	// indeterminate value.
	TIMER3n_CFG_Type TimerConfig;
	
	/* Initialize Timer 30 */
	TimerConfig.CLK = T30_CLKINT;
	TimerConfig.MS = T30_INVM;
	TimerConfig.FORCA = T30_6CHMOD;
	TimerConfig.UPDT = T30_UPWRITE;
	TimerConfig.PMOC = T30_E1PERIOD;
	TimerConfig.ECE = T30_FEDGE;
	// Stores 7 for a divide ratio of 8.
	TimerConfig.Prescaler = 8 - 1;
	TimerConfig.CPOL = T30_CAPFALL;
	HAL_TIMER3n_Init(TIMER30, &TimerConfig);
	// The flags are ORed into one value; the leading 0 lets each flag line start with the
	// operator, so lines can be added or removed freely.
	HAL_TIMER3n_SetHizReg(TIMER30, 0										| TIMER30_HIZCR_HIZCSSEL_Msk	// 
										| T30HIZ_DISABLE		// 
										| TIMER30_HIZCR_HIZSTA_Msk		// 
										| TIMER30_HIZCR_HIZCLR_Msk		// 
										);
	// The ADC trigger call also begins on this line; T30ADT_BTTGEN is its one enabling flag beside
	// four DIS flags.
	HAL_TIMER3n_SetDelayTime(TIMER30, T30_DLYINSDIS, T30_INSFRONT, 0 );	HAL_TIMER3n_SetADCTrigger(TIMER30, 0										| T30ADT_BTTGEN			// 
										| T30ADT_PMTGDIS			// 
										| T30ADT_AMTGDIS			// 
										| T30ADT_BMTGDIS			// 
										| T30ADT_CMTGDIS			// 
										, 0);
	
	// Outputs stay disabled, with a low level given for all eight.
	HAL_TIMER3n_OutputCtrl(TIMER30, DISABLE, T30O_APOLOW | T30O_AALOW | T30O_BALOW | T30O_CALOW,
									T30O_BPOLOW | T30O_ABLOW | T30O_BBLOW | T30O_CBLOW );	
	// Seven interrupt sources are switched off one by one.
	HAL_TIMER3n_ConfigInterrupt(TIMER30, DISABLE, T30INT_HIZEN);
	HAL_TIMER3n_ConfigInterrupt(TIMER30, DISABLE, T30INT_CAPEN);
	HAL_TIMER3n_ConfigInterrupt(TIMER30, DISABLE, T30INT_BOTEN);
	HAL_TIMER3n_ConfigInterrupt(TIMER30, DISABLE, T30INT_PMATEN);
	HAL_TIMER3n_ConfigInterrupt(TIMER30, DISABLE, T30INT_AMATEN);
	HAL_TIMER3n_ConfigInterrupt(TIMER30, DISABLE, T30INT_BMATEN);
	HAL_TIMER3n_ConfigInterrupt(TIMER30, DISABLE, T30INT_CMATEN);
	
	/* Start Timer */
	HAL_TIMER3n_Start(TIMER30, DISABLE);
}

