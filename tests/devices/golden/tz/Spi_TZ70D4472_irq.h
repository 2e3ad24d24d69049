/* Declares the SPI setup routine and the SPI0 interrupt handler. */
void Init_SPI(void);
void SPI0_IRQHandler(void);
