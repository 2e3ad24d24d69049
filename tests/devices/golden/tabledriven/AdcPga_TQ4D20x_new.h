void Init_ADC0(void);
static void ADC0_IRQ_Callback(uint32_t event, void *context);
void Init_PGA0(void);
