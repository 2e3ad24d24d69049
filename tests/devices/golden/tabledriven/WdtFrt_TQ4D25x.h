void Init_WDT(void);
void WDT_IRQ_Callback(unsigned long *stacked_regs, void *context);
void Init_FRT1(void);
static void FRT1_IRQ_Callback(uint32_t event, void* context);
