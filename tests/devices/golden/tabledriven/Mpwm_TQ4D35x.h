void Init_MPWM0(void);
static void MPWM0_IRQ_Callback(uint32_t event, void *context);
void Init_MPWM1(void);
static void MPWM1_IRQ_Callback(uint32_t event, void *context);
void Init_PFCP0(void);
static void PFCP0_IRQ_Callback(uint32_t event, void *context);
