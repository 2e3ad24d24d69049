/* Exception handlers of the application. */
#ifndef IRQ_H
#define IRQ_H

void HardFault_Handler(void);
void SysTick_Handler(void);

#endif
