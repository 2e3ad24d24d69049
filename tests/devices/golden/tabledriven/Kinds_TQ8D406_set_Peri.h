/* Declares the set-up routines for DMA channel 5, UART1, SPI1, I2C0 and CRC. */
void Init_DMAC5(void);
void Init_UART1(void);
void Init_SPI1(void);
void Init_I2C0(void);
void Init_CRC(void);
