/* IAR flash-loader callbacks for the data flash of the key-register devices. Data goes in
 * whole data-flash pages; the first failing page or sector ends the call with an error, so
 * the debugger reports it instead of finding it only in its own verification. */
#include <stdint.h>

#include "DataFlashOps.h"
#include "FlashLoader.h"
#include "KeyRegisterController.h"

int ProgramPage(unsigned long adr, unsigned long sz, unsigned char *buf);
int EraseSector(unsigned long adr);

/* Settling pauses between pages; the counter is volatile so the loop is kept. */
static void Pause(uint32_t counts)
{
    for (volatile uint32_t n = 0; n < counts; ++n) {
    }
}

int ProgramPage(unsigned long adr, unsigned long sz, unsigned char *buf)
{
    return KrDataProgramPage(adr, sz, buf);
}

int EraseSector(unsigned long adr)
{
    return KrDataEraseSector(adr);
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
    KrInit(KR_PER_DATA_FLASH);
    return RESULT_OK;
}

uint32_t FlashWrite(void *block_start, uint32_t offset_into_block, uint32_t count,
                    char const *buffer)
{
    uint32_t addr = (uint32_t)(uintptr_t)block_start + offset_into_block;
    for (uint32_t done = 0; done < count; done += KR_DF_PAGE_BYTES) {
        uint32_t chunk = count - done < KR_DF_PAGE_BYTES ? count - done : KR_DF_PAGE_BYTES;
        if (ProgramPage(addr + done, chunk, (unsigned char *)(buffer + done)) != 0)
            return RESULT_ERROR;
        Pause(50);
    }
    Pause(1000);
    return RESULT_OK;
}

uint32_t FlashErase(void *block_start, uint32_t block_size)
{
    uint32_t addr = (uint32_t)(uintptr_t)block_start;
    for (uint32_t done = 0; done < block_size; done += KR_DF_PAGE_BYTES) {
        if (EraseSector(addr + done) != 0)
            return RESULT_ERROR;
        Pause(50);
    }
    return RESULT_OK;
}
