/* The FLM flash-algorithm interface: the device record a debug host reads from the image and
 * the entry points it calls. Written from the published record layout; sizes are fixed by the
 * host, so the record is checked to be exactly 4256 bytes. */
#ifndef FLASH_OS_H
#define FLASH_OS_H

#define VERS           1
#define FLASH_DRV_VERS (0x0100 + VERS)
#define ONCHIP         1
#define SECTOR_NUM     512
#define PAGE_MAX       65536
#define SECTOR_END     0xFFFFFFFFu, 0xFFFFFFFFu

struct FlashSectors {
    unsigned long szSector;   /* sector size of the run */
    unsigned long AddrSector; /* offset of the run from DevAdr */
};

struct FlashDevice {
    unsigned short Vers;
    char DevName[128];
    unsigned short DevType;
    unsigned long DevAdr;
    unsigned long szDev;
    unsigned long szPage;
    unsigned long Res;
    unsigned char valEmpty;
    unsigned long toProg;
    unsigned long toErase;
    struct FlashSectors sectors[SECTOR_NUM];
};

_Static_assert(sizeof(struct FlashDevice) == 4256, "FlashDevice must be 4256 bytes");

int Init(unsigned long adr, unsigned long clk, unsigned long fnc);
int UnInit(unsigned long fnc);
int EraseChip(void);
int EraseSector(unsigned long adr);
int ProgramPage(unsigned long adr, unsigned long sz, unsigned char *buf);
unsigned long Verify(unsigned long adr, unsigned long sz, unsigned char *buf);

#endif
