/* Declares the MPWM and PFCP setup routines and the PFCP0 callback. */
void Init_MPWM0(void);
void Init_MPWM1(void);
void Init_PFCP0(void);
static void PFCP0_IRQ_Callback(uint32_t event, void *context);
