/* Declares the init functions and interrupt handlers that Peri.c defines. */
void Init_UART0(void);
void UART0_IRQHandler(void);
void Init_GPIO(void);
void GPIOA_IRQHandler(void);
void ADC_IRQHandler(void);
