/* Declares the motor PWM setup, which writes registers directly and enables no interrupts. */
void Init_MPWM0(void);
