/* Declares the init routines for watchdog, timer, ADC, PWM and SPI. */
void init_WDT(void);
void init_FRT(void);
void init_ADC(void);
void init_PWM0(void);
void init_PWM5(void);
void init_SPI1(void);
