/* Declares motor PWM setup and the handlers for its two protection interrupts. */
void Init_MPWM0(void);
void MPWM0PROT_IRQHandler(void);
void	MPWM0OVV_IRQHandler(void);
