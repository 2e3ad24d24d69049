/* Configures USART10 as a synchronous master at 9600 baud, 8 data bits, no parity and one stop
   bit. It enables no interrupts, so transfers have to be driven by polling. */
void Init_USART10(void)
{
	USART1n_CFG_Type USART1n_Config;
	
	memset((void*)&USART1n_Config, 0, sizeof(USART1n_Config));
	HAL_USART_USRT_Mode_Config( &USART1n_Config );
	
	/* Set after the mode helper so that these values are the ones HAL_USART_Init receives. */
	USART1n_Config.Mode = USART1n_USRT_MODE;
	USART1n_Config.Baudrate = 9600;
	USART1n_Config.Databits = USART1n_DATA_BIT_8;
	USART1n_Config.Parity = USART1n_PARITY_BIT_NONE;
	USART1n_Config.Stopbits = USART1n_STOP_BIT_1;
	HAL_USART_Init((USART1n_Type *)USART10, &USART1n_Config);
	
	HAL_USART_DataControlConfig((USART1n_Type*)USART10, USART1n_CONTROL_MASTER, ENABLE );
	HAL_USART_DataControlConfig((USART1n_Type*)USART10, USART1n_CONTROL_DISSCK, ENABLE );
	HAL_USART_Enable((USART1n_Type *)USART10, ENABLE);
}

