/* GPIO driver of TQ6H60x: register access and the pin interrupts. */
#ifndef HAL_GPIO_H
#define HAL_GPIO_H

#include "hal_def.h"

enum gpio_port { PORTA, PORTB, PORTC, PORTD, PORTE, PORTF };
enum gpio_pin {
    PIN0, PIN1, PIN2, PIN3, PIN4, PIN5, PIN6, PIN7, PIN8, PIN9, PIN10, PIN11, PIN12, PIN13, PIN14, PIN15
};
enum gpio_irq_trigger { GPIO_IRQ_TRIG_LEVEL = 1, GPIO_IRQ_TRIG_EDGE = 3 };
enum gpio_irq_polarity {
    GPIO_IRQ_LOW_OR_FALLING = 1,
    GPIO_IRQ_HIGH_OR_RISING = 2,
    GPIO_IRQ_FALLING_AND_RISING = 3
};

typedef void (*gpio_irq_handler_t)(void* context);

/* Opens and closes the write protection of the port registers. */
void GPIO_Access_Enable(void);
void GPIO_Access_Disable(void);
int32_t HAL_GPIO_SetIRQHandler(enum gpio_port port, enum gpio_pin pin, gpio_irq_handler_t handler, void* context);
int32_t HAL_GPIO_EnableIRQ(enum gpio_port port, enum gpio_pin pin, enum gpio_irq_trigger trigger,
                           enum gpio_irq_polarity polarity, enum driver_priority priority);

#endif
