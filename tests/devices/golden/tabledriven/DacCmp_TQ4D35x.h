/* Exposes the set-up routines that configure and start two DACs and two comparators. */
void Init_DAC0(void);
void Init_DAC1(void);
void Init_CMP0(void);
void Init_CMP2(void);
