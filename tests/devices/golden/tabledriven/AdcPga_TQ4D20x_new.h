/* Declares the argument-free setup routines for ADC0 and PGA0. */
void Init_ADC0(void);
void Init_PGA0(void);
