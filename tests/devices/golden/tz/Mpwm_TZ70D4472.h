/* Declares motor PWM setup and its status, protection and overvoltage handlers. */
void Init_MPWM(void);
void	MPWM0_IRQHandler(void);
void MPWM0PROT_IRQHandler(void);
void	MPWM0OVV_IRQHandler(void);
