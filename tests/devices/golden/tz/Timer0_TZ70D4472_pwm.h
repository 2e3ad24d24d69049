/* Declares the routine that configures TIMER0 for PWM and starts it. */
void Init_TIMER0(void);
