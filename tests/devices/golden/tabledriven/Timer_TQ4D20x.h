/* Declares setup for timer 1 in capture mode and timer 2 in PWM mode. */
void Init_TIMER1(void);
void Init_TIMER2(void);
