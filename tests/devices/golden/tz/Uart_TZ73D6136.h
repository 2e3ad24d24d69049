/* Declares setup routines for UART0 and UART1, and UART1's interrupt handler. */
void Init_UART0(void);
void Init_UART1(void);
void UART1_IRQHandler(void);
