/* Declares port setup and the handlers that split pins into even and odd. */
void Init_GPIO(void);
void GPIOAE_IRQHandler(void);
void GPIOCE_IRQHandler(void);
void GPIOCO_IRQHandler(void);
