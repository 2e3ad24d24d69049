/* Declares the set-up routines for DMA channel 3, UART2, SPI0, I2C1 and CRC. */
void Init_DMAC3(void);
void Init_UART2(void);
void Init_SPI0(void);
void Init_I2C1(void);
void Init_CRC(void);
