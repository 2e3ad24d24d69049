/* Declares the setup for single-mode ADC conversion on the internal clock. */
void Init_ADC0(void);
