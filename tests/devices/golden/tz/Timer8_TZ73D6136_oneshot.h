/* Declares the one-shot TIMER8 setup and its interrupt handler. */
void Init_TIMER8(void);
void TIMER8_IRQHandler(void);
