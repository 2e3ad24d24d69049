/* NVIC of the Cortex-M core: interrupt enable and priority. Needs IRQn_Type and NVIC_PRIO_BITS
 * from the device header. Priorities are written as whole words, which every Cortex-M core
 * accepts (M0 and M0+ take no byte access there). */
#ifndef CORTEX_NVIC_H
#define CORTEX_NVIC_H

#include <stdint.h>

typedef struct {
    volatile uint32_t ISER[8];   /* 0xE000E100 set enable */
    uint32_t reserved0[24];
    volatile uint32_t ICER[8];   /* 0xE000E180 clear enable */
    uint32_t reserved1[24];
    volatile uint32_t ISPR[8];   /* 0xE000E200 set pending */
    uint32_t reserved2[24];
    volatile uint32_t ICPR[8];   /* 0xE000E280 clear pending */
    uint32_t reserved3[24];
    volatile uint32_t IABR[8];   /* 0xE000E300 active */
    uint32_t reserved4[56];
    volatile uint32_t IPR[60];   /* 0xE000E400 priority, four interrupts a word */
} NVIC_Type;

#define NVIC ((NVIC_Type*)0xE000E100UL)

static inline void NVIC_EnableIRQ(IRQn_Type irq)
{
    if ((int32_t)irq >= 0)
        NVIC->ISER[(uint32_t)irq >> 5] = 1UL << ((uint32_t)irq & 31u);
}

static inline void NVIC_DisableIRQ(IRQn_Type irq)
{
    if ((int32_t)irq >= 0)
        NVIC->ICER[(uint32_t)irq >> 5] = 1UL << ((uint32_t)irq & 31u);
}

/* Priority 0 is the most urgent; only the top NVIC_PRIO_BITS bits of each byte exist. */
static inline void NVIC_SetPriority(IRQn_Type irq, uint32_t priority)
{
    if ((int32_t)irq >= 0) {
        const uint32_t shift = ((uint32_t)irq & 3u) * 8u;
        const uint32_t value = (priority << (8u - NVIC_PRIO_BITS)) & 0xFFu;
        volatile uint32_t* word = &NVIC->IPR[(uint32_t)irq >> 2];
        *word = (*word & ~(0xFFUL << shift)) | (value << shift);
    }
}

#endif
