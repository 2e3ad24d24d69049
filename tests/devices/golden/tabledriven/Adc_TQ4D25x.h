void Init_ADC1(void);
static void ADC1_IRQ_Callback(uint32_t event, void *context);
void Init_ADC2(void);
static void ADC2_IRQ_Callback(uint32_t event, void *context);
