/* Layout of an FLM image: code and constants at 0, writable data right after, the device
 * record apart. The host copies PrgCode and PrgData to an address of its choosing and
 * relocates nothing, so nothing else may be allocated. An image's own globals (PrgData.*,
 * see PrgDataGlobal.h) follow the zero word. */
ENTRY(Init)

SECTIONS
{
    PrgCode 0 : ALIGN(4)
    {
        *(.text .text.*)
        *(.rodata .rodata.*)
        . = ALIGN(4);
    }

    PrgData . : ALIGN(4)
    {
        KEEP(*(PrgData))
        KEEP(*(PrgData.*))
        . = ALIGN(4);
    }

    DevDscr : ALIGN(4)
    {
        KEEP(*(DevDscr))
    }

    /DISCARD/ : { *(.ARM.exidx*) *(.ARM.extab*) *(.comment) *(.note*) }
}
