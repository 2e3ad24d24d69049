/* Declares three ADC setup routines and their callbacks, which are static and so private to each
   including source file. */
void Init_ADC0(void);
static void ADC0_IRQ_Callback(enum adc_id id, uint32_t event, void *context);
void Init_ADC1(void);
static void ADC1_IRQ_Callback(enum adc_id id, uint32_t event, void *context);
void Init_ADC2(void);
static void ADC2_IRQ_Callback(enum adc_id id, uint32_t event, void *context);
