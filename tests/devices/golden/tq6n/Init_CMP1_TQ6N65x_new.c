/* Sets up comparator 1 to compare two pin inputs, with hysteresis and its interrupt off. */
void Init_CMP1(void)
{
	CMPn_RCR_CMPnREF_Enum Vref = CMPnREF_2over11VDD;
	
	HAL_COMP_Init( (CMPn_Type*)CMP1 );
	
	HAL_COMP_ConfigPositiveInput( (CMPn_Type*)CMP1, CMPnPOS_CPnP0 );
	HAL_COMP_ConfigNegativeInput( (CMPn_Type*)CMP1, CMPnNEG_CPnN0 );
	/* The negative input is CPnN0 and the reference is disabled, so Vref does not set the
	   threshold. */
	HAL_COMP_ConfigIntRef( (CMPn_Type*)CMP1, REFnEN_Disable, Vref );
	HAL_COMP_ConfigHysteresis( (CMPn_Type*)CMP1, HYSnEN_Disable );
	HAL_COMP_ConfigSpeed( (CMPn_Type*)CMP1, CMPnSPD_Slow );
	HAL_COMP_ConfigNoiseFilter( (CMPn_Type*)CMP1, NFCKn_PCLK1 );
	HAL_COMP_ConfigInterruptPolarity( (CMPn_Type*)CMP1, CMPnPOL_NoInterrupt );
	
	HAL_COMP_Enable( (CMPn_Type*)CMP1 );
}

