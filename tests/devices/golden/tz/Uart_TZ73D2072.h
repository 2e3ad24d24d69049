/* Declares the UART0 setup routine and the UART0 interrupt handler. */
void Init_UART0(void);
void UART0_IRQHandler(void);
