//------------------------------------------------------
void Init_UART0(void)
{
	UART_Init(UART_ID_0, 115200);
/* no line end */label:
	
-text 5
}

void UART0_IRQHandler(void)
{
	//TO DO: Add your code from here.
}

//------------------------------------------------------
void Init_GPIO(void)
{
}

void GPIOA_IRQHandler(void)
{
	GPIO_ClearIRQ(GPIOA, 0);
}
void ADC_IRQHandler(void)
{
	//TO DO: Add your code from here.
}

