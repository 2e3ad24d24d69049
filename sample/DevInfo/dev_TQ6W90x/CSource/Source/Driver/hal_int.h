/* Interrupt driver of the TQ6W90x: the external interrupts of the port pins and their masks; the
 * interrupt mask of the peripherals. */
#ifndef HAL_INT_H
#define HAL_INT_H

#include <stdint.h>
#include "TQ6W90x.h"

/* Declares how a port pin becomes an interrupt source. One call takes the trigger and edge control
   of a port's pin, another takes an EINT line with the port and pin to tie to it, and a third
   takes interrupt masks. Ports A to F each have their own pair of calls to read and clear pin
   status. The enumerators count from 0, so reordering them changes the numbers the driver
   receives. */
typedef enum { PORTA, PORTB, PORTC, PORTD, PORTE, PORTF } INT_Port_Type;
typedef enum { ITRIGx_Edge, ITRIGx_Level } INT_Trigger_Type;
typedef enum {
    INTCTLx_Disable, INTCTLx_FallingEdge, INTCTLx_RisingEdge, INTCTLx_BothEdge
} INT_EdgeControl_Type;
/* The level names reuse edge codes 1 and 2, so a control value has a meaning only together with
   its trigger: 1 is falling edge or low level, 2 is rising edge or high level. */
#define INTCTLx_LowLevel INTCTLx_FallingEdge
#define INTCTLx_HighLevel INTCTLx_RisingEdge
typedef enum { EINT0, EINT1, EINT2, EINT3 } INT_Line_Type;
typedef enum { CONFx_PA, CONFx_PB, CONFx_PC, CONFx_PD, CONFx_PE, CONFx_PF } INT_Config_Type;

/* Each mask is a single bit, so several fit in one argument with OR: MSK_EINT0 | MSK_EINT1 is
   0x0C. */
#define MSK_EINT0 (1u << 2)
#define MSK_EINT1 (1u << 3)
#define MSK_EINT2 (1u << 4)
#define MSK_EINT3 (1u << 5)
#define MSK_WUT (1u << 6)
#define MSK_WT (1u << 11)
#define MSK_WDT (1u << 17)
#define MSK_ADC (1u << 18)

void HAL_INT_EIntPx_SetReg(INT_Port_Type port, uint32_t pin, INT_Trigger_Type trigger, INT_EdgeControl_Type control);
void HAL_INT_EIntCfg(INT_Line_Type line, INT_Config_Type port, uint32_t pin);
void HAL_INT_EInt_MaskDisable(uint32_t mask);
uint32_t HAL_INT_EIntPA_GetIntStatus(void);
uint32_t HAL_INT_EIntPB_GetIntStatus(void);
uint32_t HAL_INT_EIntPC_GetIntStatus(void);
uint32_t HAL_INT_EIntPD_GetIntStatus(void);
uint32_t HAL_INT_EIntPE_GetIntStatus(void);
uint32_t HAL_INT_EIntPF_GetIntStatus(void);
void HAL_INT_EIntPA_ClearIntStatus(uint32_t pins);
void HAL_INT_EIntPB_ClearIntStatus(uint32_t pins);
void HAL_INT_EIntPC_ClearIntStatus(uint32_t pins);
void HAL_INT_EIntPD_ClearIntStatus(uint32_t pins);
void HAL_INT_EIntPE_ClearIntStatus(uint32_t pins);
void HAL_INT_EIntPF_ClearIntStatus(uint32_t pins);

#define MSK_I2C1 (1u << 13)
#define MSK_TIMER10 (1u << 6)
#define MSK_TIMER11 (1u << 7)
#define MSK_TIMER12 (1u << 8)
#define MSK_TIMER13 (1u << 9)
#define MSK_TIMER14 (1u << 10)
#define MSK_TIMER15 (1u << 11)
#define MSK_TIMER20 (1u << 12)
#define MSK_TIMER21 (1u << 14)
#define MSK_UART1 (1u << 15)
#define MSK_USART10 (1u << 16)
#define MSK_USART11 (1u << 17)

void HAL_INT_EInt_MaskDisable(uint32_t mask);

#endif
