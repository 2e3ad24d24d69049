// Sets up comparator 0 to compare pin input CPnP2 with an internal reference and to interrupt on a
// falling edge.
void Init_CMP0(void)
{
	CMPn_RCR_CMPnREF_Enum Vref = CMPnREF_8over11VDD;
	
	HAL_COMP_Init( (CMPn_Type*)CMP0 );
	
	HAL_COMP_ConfigPositiveInput( (CMPn_Type*)CMP0, CMPnPOS_CPnP2 );
	HAL_COMP_ConfigNegativeInput( (CMPn_Type*)CMP0, CMPnNEG_IntRef );
	// Vref is 8/11 of VDD, for example 2.4 V from a 3.3 V supply.
	HAL_COMP_ConfigIntRef( (CMPn_Type*)CMP0, REFnEN_Enable, Vref );
	HAL_COMP_ConfigHysteresis( (CMPn_Type*)CMP0, HYSnEN_Enable );
	HAL_COMP_ConfigSpeed( (CMPn_Type*)CMP0, CMPnSPD_Fast );
	HAL_COMP_ConfigNoiseFilter( (CMPn_Type*)CMP0, NFCKn_PCLK8 );
	HAL_COMP_ConfigInterruptPolarity( (CMPn_Type*)CMP0, CMPnPOL_FallingEdge );
	
	HAL_COMP_Enable( (CMPn_Type*)CMP0 );
	
	NVIC_SetPriority(CMPn_IRQn, 3);
	NVIC_EnableIRQ(CMPn_IRQn); 
	HAL_INT_EInt_MaskDisable(MSK_CMPn);
}

void CMP0_Handler(void)
{
	//TO DO: Add your code from here.
}

