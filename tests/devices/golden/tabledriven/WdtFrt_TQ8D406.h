/* Declares setup for a watchdog in interrupt mode and for FRT 0. */
void Init_WDT(void);
void Init_FRT(void);
