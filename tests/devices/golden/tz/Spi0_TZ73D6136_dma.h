/* Declares the setup and interrupt handler for a 16-bit SPI master. */
void Init_SPI0(void);
void SPI0_IRQHandler(void);
