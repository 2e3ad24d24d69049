void Init_MPWM0(void);
void Init_MPWM1(void);
void Init_PFCP0(void);
