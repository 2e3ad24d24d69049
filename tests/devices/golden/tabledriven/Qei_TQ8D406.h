/* Declares the setup calls that configure and start two QEI units. */
void Init_QEI0(void);
void Init_QEI1(void);
