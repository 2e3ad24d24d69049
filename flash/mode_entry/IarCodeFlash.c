/* IAR flash-loader callbacks of the TQ6H606 code flash. Blocks outside the device, a write to
 * a misaligned address and a busy wait that times out all fail the call; a trailing partial
 * word is padded with erased bytes and programmed. */
#include <stdint.h>

#include "FlashLoader.h"
#include "ModeEntryController.h"

int EraseSector(uint32_t adr);

int EraseSector(uint32_t adr)
{
    return MeEraseSector(adr);
}

uint32_t FlashInit(void *base_of_flash, uint32_t image_size, uint32_t link_address, uint32_t flags,
                   int argc, char const *argv[])
{
    (void)base_of_flash;
    (void)image_size;
    (void)link_address;
    (void)flags;
    (void)argc;
    (void)argv;
    MeInit();
    return RESULT_OK;
}

/* Every sector the block touches, in address order, up to the first failure. */
uint32_t FlashErase(void *block_start, uint32_t block_size)
{
    uint32_t start = (uint32_t)(uintptr_t)block_start;
    if (MeOutside(start, block_size))
        return RESULT_ERROR;
    for (uint32_t adr = start & ~(ME_SECTOR_BYTES - 1); adr < start + block_size; adr += ME_SECTOR_BYTES)
        if (EraseSector(adr) != 0)
            return RESULT_ERROR;
    return RESULT_OK;
}

uint32_t FlashWrite(void *block_start, uint32_t offset_into_block, uint32_t count,
                    char const *buffer)
{
    uint32_t adr = (uint32_t)(uintptr_t)block_start + offset_into_block;
    if ((adr & 3u) != 0 || MeOutside(adr, count))
        return RESULT_ERROR;
    return MeProgram(adr, (const unsigned char *)buffer, count) ? RESULT_ERROR : RESULT_OK;
}
