/* Exception handlers of the application. */
#include "Irq.h"

void HardFault_Handler(void)
{
    for (;;) {
    }
}

void SysTick_Handler(void)
{
}
