/* The device record and the writable-data word of an FLM image, filled from the image's own
 * table (FLM_DEV_NAME ... FLM_TO_ERASE, given by the per-image header the build includes). */
#include "FlashOS.h"

/* The host points r9 here. An image that keeps globals in PrgData links this file first, so
 * they follow this word at fixed offsets from r9 (the build check holds it to that). */
__attribute__((section("PrgData"), used)) unsigned long PrgDataWord = 0;

__attribute__((section("DevDscr"), used)) const struct FlashDevice FlashDevice = {
    FLASH_DRV_VERS,
    FLM_DEV_NAME,
    ONCHIP,
    FLM_DEV_ADR,
    FLM_DEV_SIZE,
    FLM_PAGE_SIZE,
    0,
    0xFF,
    FLM_TO_PROG,
    FLM_TO_ERASE,
    {
        {FLM_PAGE_SIZE, 0},
        {SECTOR_END},
    },
};
