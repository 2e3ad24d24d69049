/* Declares the setup call that configures an amplifier and starts it. */
void Init_PGA0(void);
