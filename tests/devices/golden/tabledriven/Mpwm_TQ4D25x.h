/* Declares the setup routines for two MPWM units and the MPWM0 interrupt handler. */
void Init_MPWM0(void);
void MPWM0_IRQHandler(void);
void Init_MPWM1(void);
