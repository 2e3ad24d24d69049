/* Declares port setup and pin interrupt handlers for ports A, B and D. */
void Init_GPIO(void);
void GPIOAE_IRQHandler(void);
void GPIOBE_IRQHandler(void);
void GPIOBO_IRQHandler(void);
void GPIODO_IRQHandler(void);
