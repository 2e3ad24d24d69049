/* Declares the setup and interrupt handler for ADC burst conversion. */
void Init_ADC0(void);
void ADC0_IRQHandler(void);
