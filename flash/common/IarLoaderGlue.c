/* Entry glue of an IAR flash loader: takes the arguments from the parameter block, calls the
 * loader's callback and leaves the result in `count` for the debugger, which reads it once the
 * entry stub has reached FlashBreak. The blocks live at fixed addresses (IarLoader.ld). */
#include "FlashLoader.h"

void Fl2FlashInitEntry(void);
void Fl2FlashWriteEntry(void);
void Fl2FlashEraseWriteEntry(void);

__attribute__((section(".flash_params"))) volatile struct FlashParamsHolder theFlashParams;
__attribute__((section(".flash_args.0"))) int __argc;
__attribute__((section(".flash_args.1"))) char __argvbuf[64];
__attribute__((section(".flash_args.2"))) char const *__argv[5];

void Fl2FlashInitEntry(void)
{
    theFlashParams.count = FlashInit((void *)theFlashParams.base_ptr, theFlashParams.block_size,
                                     theFlashParams.offset_into_block, theFlashParams.count,
                                     __argc, __argv);
}

void Fl2FlashWriteEntry(void)
{
    theFlashParams.count = FlashWrite((void *)theFlashParams.base_ptr,
                                      theFlashParams.offset_into_block, theFlashParams.count,
                                      (char const *)theFlashParams.buffer);
}

/* block_size 0: `buffer` holds `count` erase-list entries, erased in order up to the first
 * failure. Otherwise one block is erased and, when that worked, written. */
void Fl2FlashEraseWriteEntry(void)
{
    uint32_t result = RESULT_OK;
    if (theFlashParams.block_size == 0) {
        const struct FlashEraseData *list = (const struct FlashEraseData *)theFlashParams.buffer;
        uint32_t entries = theFlashParams.count;
        for (uint32_t i = 0; i < entries && result == RESULT_OK; ++i)
            result = FlashErase((void *)list[i].start, list[i].length);
    } else {
        result = FlashErase((void *)theFlashParams.base_ptr, theFlashParams.block_size);
        if (result == RESULT_OK)
            result = FlashWrite((void *)theFlashParams.base_ptr, theFlashParams.offset_into_block,
                                theFlashParams.count, (char const *)theFlashParams.buffer);
    }
    theFlashParams.count = result;
}
