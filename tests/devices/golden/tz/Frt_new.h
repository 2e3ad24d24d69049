/* Declares the setup that starts the free-running timer without interrupts. */
void Init_FRT(void);
