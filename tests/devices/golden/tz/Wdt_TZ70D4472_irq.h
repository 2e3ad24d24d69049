/* Declares the watchdog setup routine and the watchdog interrupt handler. */
void Init_WDT(void);
void WDT_IRQHandler(void);
