void Init_TRNG(void)
{
	// RNG configuration
	{
		// rng configuration
		{
			// init rng
			HAL_RNG_Init();
	
			// enable interrupt
			HAL_RNG_ConfigInterrupt( RNG_INTCFG_RNGIEN, DISABLE );
			HAL_RNG_ConfigInterrupt( RNG_INTCFG_ERRIEN, DISABLE );
	
			// enable rng
			HAL_RNG_Enable();
		}
	}
}


volatile uint32_t    FlagRNG = 0;		// Define extern in header file
volatile uint32_t    RandomNumber;		// Define extern in header file

void RNG_Handler(void)
{
	uint32_t    status;

   // get interrupt status flag
   status = HAL_RNG_GetStatus();

   // if error interrupt
	if ((status & RNG_CR_ERRIFLAG_Msk) == RNG_CR_ERRIFLAG_Msk)
   {
		// clear interrupt status flag
		HAL_RNG_ClearStatus(RNG_CR_ERRIFLAG_Msk);
		
		// re-enable RNG
		HAL_RNG_Disable();
		HAL_RNG_Enable();
	}
	
   // if rng interrupt
   if ((status & RNG_CR_RNGIFLAG_Msk) == RNG_CR_RNGIFLAG_Msk)
   {
		//TO DO: Add your code from here.
		// set flag
		FlagRNG = 1;

		// get random number
		RandomNumber = HAL_RNG_GetRandomNumber();

		// clear interrupt status flag
		HAL_RNG_ClearStatus(RNG_CR_RNGIFLAG_Msk);

		NVIC_DisableIRQ(RNG_IRQn);
	}
}

