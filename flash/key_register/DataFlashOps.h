/* Data-flash operations shared by the data-flash FLM image, the data-flash IAR loader and the
 * TQ6N60x code-flash image (whose chip erase may clear the data flash first). Each entry
 * begins with the watchdog service, as every entry of these images does; static helpers for
 * the same reason as KeyRegisterController.h. */
#ifndef DATA_FLASH_OPS_H
#define DATA_FLASH_OPS_H

#include <stdint.h>

#include "KeyRegisterController.h"

/* Bytes in one data-flash page (the size of its page buffer). */
#define KR_DF_PAGE_BYTES (KR_DF_BUFFER_WORDS * 4u)

static inline int KrDataPageCommand(uint32_t addr, const unsigned char *buf, uint32_t size)
{
    if (addr < KR_DATA_START || addr > KR_DATA_END)
        return KrRejectAddress(KR_DATA, KR_DF_PARK_OUTSIDE);
    return KrPageCommand(KR_DATA, addr, KR_AREA_MAIN, buf ? KR_OP_PAGE_PROGRAM : KR_OP_PAGE_ERASE,
                         buf, size, KR_DF_BUFFER_WORDS);
}

static inline int KrDataEraseSector(uint32_t addr)
{
    KrServiceWatchdog();
    return KrDataPageCommand(addr, 0, 0);
}

/* More than a page would run the buffer fill past the data-flash page buffer. */
static inline int KrDataProgramPage(uint32_t addr, uint32_t size, const unsigned char *buf)
{
    KrServiceWatchdog();
    if (size == 0 || size > KR_DF_PAGE_BYTES)
        return 1;
    return KrDataPageCommand(addr, buf, size);
}

static inline int KrDataMassErase(void)
{
    KrServiceWatchdog();
    return KrPageCommand(KR_DATA, KR_DF_MASS_ADDR, KR_AREA_MAIN, KR_OP_MASS_ERASE, 0, 0,
                         KR_DF_BUFFER_WORDS);
}

#endif
