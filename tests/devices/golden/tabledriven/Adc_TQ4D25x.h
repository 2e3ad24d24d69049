/* Declares the argument-free setup routines for ADC1 and ADC2. */
void Init_ADC1(void);
void Init_ADC2(void);
