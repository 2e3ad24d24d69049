/* GPIO driver of the TQ4D: register access and the pin interrupts. The port registers
 * themselves are written directly (TQ4D.h). */
#ifndef HAL_GPIO_H
#define HAL_GPIO_H

#include "hal_def.h"

enum gpio_port {
    PORTA = 0,
    PORTB,
    PORTC,
    PORTD,
    PORTE,
    PORTF,
    PORTG
};

enum gpio_pin {
    PIN0 = 0,
    PIN1,
    PIN2,
    PIN3,
    PIN4,
    PIN5,
    PIN6,
    PIN7,
    PIN8,
    PIN9,
    PIN10,
    PIN11,
    PIN12,
    PIN13,
    PIN14,
    PIN15
};

enum gpio_irq_trigger {
    GPIO_IRQ_TRIG_LEVEL = 1,
    GPIO_IRQ_TRIG_EDGE = 2
};

enum gpio_irq_polarity {
    GPIO_IRQ_LOW_OR_FALLING = 1,
    GPIO_IRQ_HIGH_OR_RISING = 2,
    GPIO_IRQ_FALLING_AND_RISING = 3
};

/* Called from the port's interrupt with the context given to HAL_GPIO_SetIRQHandler. */
typedef void (*gpio_irq_callback_t)(void* context);

/* The GPIO registers are write-protected outside these calls. */
void GPIO_Access_Enable(void);
void GPIO_Access_Disable(void);

enum driver_error HAL_GPIO_SetIRQHandler(enum gpio_port port, enum gpio_pin pin, gpio_irq_callback_t callback,
                                         void* context);
enum driver_error HAL_GPIO_EnableIRQ(enum gpio_port port, enum gpio_pin pin, enum gpio_irq_trigger trigger,
                                     enum gpio_irq_polarity polarity, enum driver_priority priority);
enum driver_error HAL_GPIO_DisableIRQ(enum gpio_port port, enum gpio_pin pin);

#endif
