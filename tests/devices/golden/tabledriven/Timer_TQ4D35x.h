void Init_TIMER0(void);
static void TIMER0_IRQ_Callback(uint32_t event, void* context);
void Init_TIMER3(void);
static void TIMER3_IRQ_Callback(uint32_t event, void* context);
