/* Declares the set-up routines for the timers, serial ports and watchdog. */
void Init_TIMER10(void);
void Init_TIMER20(void);
void Init_TIMER21(void);
void Init_TIMER30(void);
void Init_UART0(void);
void Init_USART10(void);
void Init_WatchTimer(void);
void Init_WDT(void);
