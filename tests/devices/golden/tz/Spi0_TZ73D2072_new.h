/* Declares the setup for an 8-bit, LSB-first SPI slave. */
void Init_SPI0(void);
