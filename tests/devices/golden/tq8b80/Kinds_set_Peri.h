/* Declares setup routines for timer, UART and I2C blocks, plus a timer handler. */
void init_TIMER0(void);
void TIMER0_Handler(void);
void Init_UART0(void);
void Init_UART1(void);
void Init_I2C0(void);
