/* Declares the setup and interrupt handler for single-mode ADC conversion. */
void Init_ADC(void);
void ADC0_IRQHandler(void);
