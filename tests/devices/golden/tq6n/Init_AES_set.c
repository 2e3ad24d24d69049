void Init_AES(void)
{
	AES_CFG_Type      AES_Config;
	
	// AES configuration
	{
		// set configuration for aes-128 CBC Decryption
		{
			AES_Config.Chain = AES_CBC_MODE;
			AES_Config.Mode = AES_DECRYPTION;
			AES_Config.Swap = AES_BYTE_SWAP;
			if( HAL_AES_Init( &AES_Config ) != HAL_OK )
			{
				/* Initialization Error */
				Error_Handler();
			}
			HAL_AES_ConfigInterrupt( AES_INTCFG_AESIEN, ENABLE );
			HAL_AES_ClearStatus( AES_STATUS_AESIFLAG );
		}
	
		// Key Expansion
		{
			uint32_t	Key_value[4];
			uint32_t	KeyExp[4];
			
			Key_value[0] = 0x2B7E1516;            // MSB-word
			Key_value[1] = 0x28AED2A6;
			Key_value[2] = 0xABF71588;
			Key_value[3] = 0x09CF4F3C;            // LSB-word
			
			if( HAL_AES_KeyExpansion( Key_value, KeyExp ) != HAL_OK )
			{
				/* Initialization Error */
				Error_Handler();
			}
	
			// write key expansion data to key registers for decryption
			AES->KEYDR1 = KeyExp[3];            // LSB-word
			AES->KEYDR2 = KeyExp[2];
			AES->KEYDR3 = KeyExp[1];
			AES->KEYDR4 = KeyExp[0];            // MSB-word
		}
	
		// initial vector data
		{
			AES->IVDR1 = 0x00010203;         // LSB-word
			AES->IVDR2 = 0x00000000;
			AES->IVDR3 = 0x0000000A;
			AES->IVDR4 = 0xFFFFFFFF;         // MSB-word
		}
	
		// Start AES
		AES_OprModSel( AES_Config.Mode );      // select decryption because operation mode was changed at key expansion function
		//AEStart();
	
		// unmask Interrupt
		NVIC_SetPriority( AES_IRQn, 1 );       // Enable Interrupt for AES finish
		NVIC_EnableIRQ( AES_IRQn );				// AES interrupt unmask
		HAL_INT_EInt_MaskDisable( MSK_AES );
	}
}

