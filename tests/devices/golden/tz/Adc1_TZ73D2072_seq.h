/* Declares the setup and interrupt handler for a sequenced ADC conversion. */
void Init_ADC1(void);
void ADC1_IRQHandler(void);
