/* Data-flash FLM entries of the key-register images. */
#include "DataFlashOps.h"
#include "FlashOS.h"
#include "KeyRegisterController.h"

/* The buffer is 8 words, so 32 bytes; with a larger FLM_PAGE_SIZE, KrDataProgramPage would refuse
   a full page. */
_Static_assert(FLM_PAGE_SIZE == KR_DF_PAGE_BYTES, "data-flash sectors are one page buffer");

int Init(unsigned long adr, unsigned long clk, unsigned long fnc)
{
    (void)adr;
    (void)clk;
    (void)fnc;
    KrInit(KR_PER_DATA_FLASH);
    return 0;
}

int UnInit(unsigned long fnc)
{
    (void)fnc;
    KrUnInit(KR_PER_DATA_FLASH);
    return 0;
}

int EraseChip(void)
{
    return KrDataMassErase();
}

int EraseSector(unsigned long adr)
{
    return KrDataEraseSector(adr);
}

int ProgramPage(unsigned long adr, unsigned long sz, unsigned char *buf)
{
    return KrDataProgramPage(adr, sz, buf);
}

unsigned long Verify(unsigned long adr, unsigned long sz, unsigned char *buf)
{
    /* The other data-flash operations service the watchdog inside their helpers; KrVerify doesn't
       start with that. */
    KrServiceWatchdog();
    /* Addresses from 0x18800000 already have bit 28 set, so KrCodeAlias leaves them unchanged. */
    return KrVerify(adr, sz, buf, 1);
}
