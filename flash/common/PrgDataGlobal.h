/* Globals of an FLM image beyond PrgData's zero word. The host points r9 at PrgData and
 * relocates nothing, so code may not take a global's address. A global is defined with
 * PRGDATA_GLOBAL, in a section of its own that FlmImage.ld places after the zero word whatever
 * the link order; the image's flash_image() call declares it with PRGDATA name=value, and the
 * build check refuses PrgData holding anything but the zero word and the declared globals, in
 * that order, with those initial values. Code reaches a global through r9 at its offset. */
#ifndef PRGDATA_GLOBAL_H
#define PRGDATA_GLOBAL_H

#define PRGDATA_GLOBAL(name) __attribute__((section("PrgData." #name), used))

/* Offset of the first declared global from the start of PrgData; each next one is 4 further. */
#define PRGDATA_FIRST_GLOBAL 4u

static inline volatile unsigned long *PrgDataWordAt(unsigned offset)
{
    unsigned char *base;
    __asm("mov %0, r9" : "=r"(base));
    return (volatile unsigned long *)(base + offset);
}

#endif
