void Init_DAC0(void);
void Init_DAC1(void);
void Init_CMP0(void);
static void CMP0_IRQ_Callback(uint32_t event, void *context);
void Init_CMP2(void);
static void CMP2_IRQ_Callback(uint32_t event, void *context);
