/* Declares the SPI20 and SPI21 setup routines and the SPI21 interrupt handler. */
void Init_SPI20(void);
void Init_SPI21(void);
void SPI21_IRQHandler(void);
