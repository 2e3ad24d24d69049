/* Declares watchdog and FRT 1 setup, plus the watchdog interrupt callback. */
void Init_WDT(void);
void WDT_IRQ_Callback(unsigned long *stacked_regs, void *context);
void Init_FRT1(void);
