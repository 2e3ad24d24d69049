/* Vector table and assembler entries of an IAR flash loader. The debugger starts one entry
 * with the parameter block filled in and waits for the core to reach FlashBreak. */
    .syntax unified
    .thumb

    .section .iar_vectors, "a"
    .word __stack_top
    .word FlashInitEntry
    .rept 6
    .word FlashFault
    .endr

    .text

    .macro ENTRY name, callee
    .global \name
    .type \name, %function
    .thumb_func
\name:
    ldr r0, =__stack_top
    mov sp, r0
    bl \callee
    b FlashBreak
    .endm

    ENTRY FlashInitEntry, Fl2FlashInitEntry
    ENTRY FlashWriteEntry, Fl2FlashWriteEntry
    ENTRY FlashEraseWriteEntry, Fl2FlashEraseWriteEntry

/* The debugger's breakpoint: the loader stays here until the next entry is started. */
    .global FlashBreak
    .type FlashBreak, %function
    .thumb_func
FlashBreak:
    nop
    b FlashBreak

/* A fault never reaches FlashBreak, so the debugger sees it as a time-out. */
    .type FlashFault, %function
    .thumb_func
FlashFault:
    b FlashFault

    .ltorg
