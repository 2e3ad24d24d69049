/* Declares setup for ports A to D and their pin interrupt handlers. */
void Init_GPIO(void);
void GPIOAE_IRQHandler(void);
void GPIODE_IRQHandler(void);
void GPIODO_IRQHandler(void);
