/* The IAR flash-loader interface: the parameter block the debugger fills, the erase-list
 * entry, and the three callbacks a loader provides. Our own definitions, written from the
 * framework's documented calling convention. */
#ifndef FLASH_LOADER_H
#define FLASH_LOADER_H

#include <stdint.h>

#define RESULT_OK    0u
#define RESULT_ERROR 1u

/* Written by the debugger before each entry; `count` carries the result back. */
struct FlashParamsHolder {
    uint32_t base_ptr;
    uint32_t count;
    uint32_t offset_into_block;
    uint32_t buffer;
    uint32_t block_size;
};

struct FlashEraseData {
    uint32_t start;
    uint32_t length;
};

extern volatile struct FlashParamsHolder theFlashParams;

uint32_t FlashInit(void *base_of_flash, uint32_t image_size, uint32_t link_address, uint32_t flags,
                   int argc, char const *argv[]);
uint32_t FlashWrite(void *block_start, uint32_t offset_into_block, uint32_t count,
                    char const *buffer);
uint32_t FlashErase(void *block_start, uint32_t block_size);

#endif
