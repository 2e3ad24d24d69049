/* The device record and the writable-data word of an FLM image, filled from the image's own
 * table (FLM_DEV_NAME ... FLM_TO_ERASE, given by the per-image header the build includes). */
#include "FlashOS.h"

/* The host points r9 here; an image's own globals follow this word (see PrgDataGlobal.h). */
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
