/* Globals of an FLM image beyond PrgData's zero word. The host points r9 at PrgData and
 * relocates nothing, so code may not take a global's address: a global is defined with
 * PRGDATA_GLOBAL in a section of its own that FlmImage.ld places right after the zero word
 * (an image keeps at most one such global, so its offset is fixed), and reached through r9. */
#ifndef PRGDATA_GLOBAL_H
#define PRGDATA_GLOBAL_H

#define PRGDATA_GLOBAL(name) __attribute__((section("PrgData." #name), used))

/* Offset of the first PRGDATA_GLOBAL from the start of PrgData. */
#define PRGDATA_FIRST_GLOBAL 4u

static inline volatile unsigned long *PrgDataWordAt(unsigned offset)
{
    unsigned char *base;
    __asm("mov %0, r9" : "=r"(base));
    return (volatile unsigned long *)(base + offset);
}

#endif
