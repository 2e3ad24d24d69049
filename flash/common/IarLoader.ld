/* Layout of an IAR flash loader in target RAM. The image's build gives IAR_BUFFER_START and
 * IAR_BUFFER_END; the parameter block, the argument blocks and a 1 KB stack follow the buffer. */
ENTRY(FlashInitEntry)

SECTIONS
{
    .vectors 0x20000000 : { KEEP(*(.iar_vectors)) }

    .text 0x20000040 :
    {
        *(.text .text.*)
        *(.rodata .rodata.*)
        . = ALIGN(4);
    }
    ASSERT(. <= IAR_BUFFER_START, "loader code runs into the flash buffer")

    .flash_buffer IAR_BUFFER_START (NOLOAD) :
    {
        FlashBufferStart = .;
        . = IAR_BUFFER_END - IAR_BUFFER_START;
        FlashBufferEnd = .;
    }

    .flash_params IAR_BUFFER_END (NOLOAD) : { KEEP(*(.flash_params)) }

    .flash_args (NOLOAD) :
    {
        KEEP(*(.flash_args.0))
        KEEP(*(.flash_args.1))
        KEEP(*(.flash_args.2))
    }

    .stack (NOLOAD) : ALIGN(8)
    {
        __stack_start = .;
        . = . + 0x400;
        __stack_top = .;
    }

    /DISCARD/ : { *(.ARM.exidx*) *(.ARM.extab*) *(.comment) *(.note*) }
}
