/* Configuration-area FLM entries of the key-register images. Only the pages at 0x1FFFF200,
 * 0x1FFFF400 and 0x1FFFF600 are ever erased or programmed: the rest of the area holds the
 * device's trim data, which is why a chip erase here erases nothing. The image table gives
 * KR_ENABLE_BITS, KR_FILL_WORDS, KR_BYTE_ACCESS, KR_TRIM_ROM_ENTRY and KR_VERIFY_RELOAD. */
#include "FlashOS.h"
#include "KeyRegisterController.h"

void Read_trim(void);

#define STR2(x) #x
#define STR(x)  STR2(x)

/* The boot-ROM routine lies far beyond a direct branch, so it is called through a register;
 * the argument registers and the return address survive whatever the ROM does with them. */
__attribute__((naked)) void Read_trim(void)
{
    __asm volatile("push {r0, r1, r2, lr}\n\t"
                   "ldr r3, 1f\n\t"
                   "blx r3\n\t"
                   "pop {r0, r1, r2, pc}\n\t"
                   ".balign 4\n"
                   "1: .word " STR(KR_TRIM_ROM_ENTRY) " + 1\n\t");
}

static int IsWritablePage(unsigned long adr)
{
    return adr == 0x1FFFF200u || adr == 0x1FFFF400u || adr == 0x1FFFF600u;
}

static int ConfigPageCommand(unsigned long adr, uint32_t op, const unsigned char *buf, uint32_t size)
{
    if (adr < KR_CONFIG_START || adr > KR_CONFIG_END)
        return KrRejectAddress(KR_CODE, KR_CF_PARK);
    if (!IsWritablePage(adr))
        return 0;
    return KrPageCommand(KR_CODE, adr, KR_AREA_CONFIG, op, buf, size, KR_FILL_WORDS);
}

int Init(unsigned long adr, unsigned long clk, unsigned long fnc)
{
    (void)adr;
    (void)clk;
    (void)fnc;
    KrInit(KR_ENABLE_BITS);
    return 0;
}

int UnInit(unsigned long fnc)
{
    (void)fnc;
    KrUnInit(KR_ENABLE_BITS);
    return 0;
}

int EraseChip(void)
{
    KrServiceWatchdog();
    Read_trim();
    return 0;
}

int EraseSector(unsigned long adr)
{
    KrServiceWatchdog();
    return ConfigPageCommand(adr, KR_OP_PAGE_ERASE, 0, 0);
}

int ProgramPage(unsigned long adr, unsigned long sz, unsigned char *buf)
{
    KrServiceWatchdog();
    if (sz == 0 || sz > FLM_PAGE_SIZE)
        return 1;
    return ConfigPageCommand(adr, KR_OP_PAGE_PROGRAM, buf, sz);
}

unsigned long Verify(unsigned long adr, unsigned long sz, unsigned char *buf)
{
    KrServiceWatchdog();
    return KrVerify(adr, sz, buf, KR_VERIFY_RELOAD);
}
