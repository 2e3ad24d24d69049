/* Declares setup for timers 0, 5 and 7 in periodic, PWM and capture modes. */
void Init_TIMER0(void);
void Init_TIMER5(void);
void Init_TIMER7(void);
