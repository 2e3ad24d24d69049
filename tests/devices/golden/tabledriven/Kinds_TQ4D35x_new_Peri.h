/* Declares the peripheral set-up routines together with the SPI1 and CRC event callbacks. */
void Init_UART0(void);
void Init_UART5(void);
void Init_SPI1(void);
void SPI1_IRQ_Callback(uint32_t event, void* context);
void Init_I2C0(void);
void Init_CRC(void);
static void CRC_IRQ_Callback(uint32_t event, void* context);
void Init_RNG(void);
