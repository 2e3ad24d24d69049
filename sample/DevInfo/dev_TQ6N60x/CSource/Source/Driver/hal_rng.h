/* True random number generator driver of the TQ6N60x. */
#ifndef HAL_RNG_H
#define HAL_RNG_H

#include "hal_def.h"

/* Pairs each interrupt enable with a flag two bits higher: 0x80 goes with 0x200 and 0x40 with
   0x100. Enable masks therefore cannot be used to test or clear flags. */
#define RNG_INTCFG_RNGIEN (1u << 7)
#define RNG_INTCFG_ERRIEN (1u << 6)
#define RNG_CR_RNGIFLAG_Msk (1u << 9)
#define RNG_CR_ERRIFLAG_Msk (1u << 8)

void HAL_RNG_Init(void);
void HAL_RNG_ConfigInterrupt(uint32_t interrupt, FunctionalState state);
void HAL_RNG_Enable(void);
void HAL_RNG_Disable(void);
uint32_t HAL_RNG_GetStatus(void);
void HAL_RNG_ClearStatus(uint32_t status);
uint32_t HAL_RNG_GetRandomNumber(void);

#endif
