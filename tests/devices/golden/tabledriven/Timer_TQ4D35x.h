/* Declares setup for timer 0 in periodic mode and timer 3 in PWM mode. */
void Init_TIMER0(void);
void Init_TIMER3(void);
