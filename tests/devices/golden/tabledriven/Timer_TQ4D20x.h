void Init_TIMER1(void);
static void TIMER1_IRQ_Callback(uint32_t event, void* context);
void Init_TIMER2(void);
static void TIMER2_IRQ_Callback(uint32_t event, void* context);
