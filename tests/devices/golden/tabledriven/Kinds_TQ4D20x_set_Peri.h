/* Declares the peripheral set-up routines plus the two event callbacks with external linkage. */
void Init_UART1(void);
void Init_SPI2(void);
void SPI2_IRQ_Callback(uint32_t event, void* context);
void Init_I2C1(void);
void Init_CRC(void);
void Init_RNG(void);
void RNG_IRQ_Callback(uint32_t event, void *context);
void Init_AES128(void);
