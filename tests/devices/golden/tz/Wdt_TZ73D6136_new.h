/* Declares the watchdog setup routine, with no interrupt handler beside it. */
void Init_WDT(void);
