/* Declares timer setup and the handler serving its match and overflow interrupts. */
void Init_FRT(void);
void FRT_IRQHandler(void);
