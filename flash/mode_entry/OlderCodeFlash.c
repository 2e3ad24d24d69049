/* FLM entries of the TZ70D4x72 code flash: the older mode-entry controller with its page
 * buffer, timed pulses, sector protection and margin reads. Addresses and sizes are checked
 * before the controller is touched; a wait that times out ends the operation (the discharge,
 * mode exit and re-protection still run) and fails the entry. */
#include <stdint.h>

#include "FlashOS.h"
#include "OlderModeEntryConsts.h"
#include "PrgDataGlobal.h"

#define REG(a) (*(volatile uint32_t *)(a))

/* 1 on the 32 KB part, found by Init; read through r9 (see PrgDataGlobal.h). */
PRGDATA_GLOBAL(sizeoption) unsigned long sizeoption = 0;
#define SIZEOPTION (*PrgDataWordAt(PRGDATA_FIRST_GLOBAL))

static void Dsb(void)
{
    __asm volatile("dsb" ::: "memory");
}

static void Set(uint32_t bits)
{
    REG(OME_FMCR) = REG(OME_FMCR) | bits;
}

static void Clear(uint32_t bits)
{
    REG(OME_FMCR) = REG(OME_FMCR) & ~bits;
}

static void Pair(uint32_t first, uint32_t second)
{
    REG(OME_FMMR) = first;
    REG(OME_FMMR) = second;
}

static uint32_t Limit(void)
{
    return SIZEOPTION ? OME_SMALL_BYTES : FLM_DEV_SIZE;
}

/* 1 when [adr, adr + sz) is misaligned or leaves the part. */
static int BadRange(unsigned long adr, unsigned long sz)
{
    return ((adr | sz) & 3u) != 0 || adr >= Limit() || sz > Limit() - adr;
}

/* Lets the operation leave idle (it may also be over before it is seen), then waits for idle
 * again; 1 when it stays busy. */
static int __WAIT(void)
{
    uint32_t polls = 0;
    do
        Dsb();
    while ((REG(OME_FMMR) & OME_IDLE) != 0 && ++polls < OME_START_POLLS);
    for (polls = 0; polls < OME_BUSY_POLLS; ++polls) {
        Dsb();
        if ((REG(OME_FMMR) & OME_IDLE) != 0)
            return 0;
    }
    return 1;
}

/* Only TIMER changes; the other FMCR bits are as before. */
static int __DISCHARGE(uint32_t time)
{
    REG(OME_PULSE_TIME) = time;
    Set(OME_BV_TIMER);
    int failed = __WAIT();
    Clear(OME_BV_TIMER);
    return failed;
}

static void SetProtection(uint32_t mask)
{
    Pair(OME_UNLOCK_1, OME_UNLOCK_2);
    REG(OME_PROTECT) = (OME_PROT_KEY1 << 24) | mask;
    REG(OME_PROTECT) = (OME_PROT_KEY2 << 24) | mask;
}

/* Every sector writable; __FLASH_ENABLE (addr) of the erase and program entries is the same. */
static void __FLASH_ALL_ENABLE(void)
{
    SetProtection(OME_PROTECT_NONE);
}

static void __FLASH_DISABLE(void)
{
    SetProtection(OME_PROTECT_ALL);
}

static void __FLASH_ENTRY(void)
{
    Pair(OME_ACCESS_1, OME_ACCESS_2);
    REG(OME_FMCFG) = OME_CFG_ENTRY;
}

static int __FLASH_ENTRY_PMOD(void)
{
    __FLASH_ENTRY();
    REG(OME_FMMR) = 0;
    Pair(OME_MODE_1, OME_MODE_2);
    REG(OME_FMCR) = OME_BV_PMOD;
    return __WAIT();
}

static void __FLASH_EXIT(void)
{
    REG(OME_FMCR) = 0;
    REG(OME_FMCFG) = OME_CFG_EXIT;
    REG(OME_FMMR) = 0;
    REG(OME_READ_RESET) = 1;
    for (int i = 0; i < 6; ++i)
        Dsb();
}

static int __FLASH_PGM(void)
{
    Set(OME_BV_PGM);
    Set(OME_BV_WEN);
    int failed = __WAIT();
    REG(OME_FMCR) = 0;
    return __DISCHARGE(OME_TIME_DISCHARGE) | failed;
}

static int PreProgramSector(uint32_t adr)
{
    REG(OME_FMAR) = adr >> 2;
    REG(OME_PULSE_TIME) = OME_TIME_PREPROGRAM;
    Set(OME_BV_PREPGM);
    return __FLASH_PGM();
}

static int EraseOneSector(uint32_t adr)
{
    REG(OME_FMAR) = adr >> 2;
    REG(OME_PULSE_TIME) = OME_TIME_ERASE;
    REG(OME_FMCR) = OME_BV_PMOD | OME_BV_PREPGM | OME_BV_ERS;
    Set(OME_BV_WEN);
    int failed = __WAIT();
    return __DISCHARGE(OME_TIME_DISCHARGE) | failed;
}

static int PreProgramAll(void)
{
    REG(OME_PULSE_TIME) = OME_TIME_PREPROGRAM;
    Set(OME_BV_ODD);
    Set(OME_BV_EVEN);
    Set(OME_BV_PREPGM);
    return __FLASH_PGM();
}

static int EraseAll(void)
{
    REG(OME_PULSE_TIME) = OME_TIME_ERASE;
    Set(OME_BV_AE);
    Set(OME_BV_ERS);
    Set(OME_BV_WEN);
    int failed = __WAIT();
    Clear(OME_BV_WEN);
    Clear(OME_BV_ERS);
    failed |= __DISCHARGE(OME_TIME_DISCHARGE);
    Clear(OME_BV_AE);
    return failed;
}

/* Loads the page buffer (reset to erased first) and programs it into the page of `adr`. */
static int ProgramBuffer(uint32_t adr, uint32_t sz, const unsigned char *buf)
{
    REG(OME_FMAR) = adr >> 2;
    Set(OME_BV_PBR);
    Clear(OME_BV_PBR);
    REG(OME_FMAR) = adr >> 2;
    Set(OME_BV_PBLD);
    for (uint32_t i = 0; i < sz / 4; ++i)
        REG(OME_FMDR) = ((const uint32_t *)buf)[i];
    Clear(OME_BV_PBLD);
    REG(OME_FMAR) = adr >> 2;
    REG(OME_PULSE_TIME) = OME_TIME_PROGRAM;
    return __FLASH_PGM();
}

/* The first word that differs in the current read mode, else `result`. */
static unsigned long Compare(unsigned long adr, unsigned long sz, const unsigned char *buf,
                             unsigned long result)
{
    const volatile uint32_t *flash = (const volatile uint32_t *)adr;
    for (unsigned long i = 0; i < sz / 4; ++i)
        if (flash[i] != ((const uint32_t *)buf)[i])
            return adr + 4 * i;
    return result;
}

int Init(unsigned long adr, unsigned long clk, unsigned long fnc)
{
    (void)adr;
    (void)clk;
    (void)fnc;
    __asm volatile("cpsid i" ::: "memory");
    REG(OME_WDT) = OME_WDT_STOP;
    REG(OME_SCU0) = OME_SCU0_VALUE;
    REG(OME_SCU1) = OME_SCU1_VALUE;
    SIZEOPTION = (REG(OME_DEFROMSZ) >> OME_ROMSZ_SHIFT) == OME_ROMSZ_32K;
    return 0;
}

int UnInit(unsigned long fnc)
{
    (void)fnc;
    return 0;
}

/* Pre-programs the whole array, then erases it all. */
int EraseChip(void)
{
    __FLASH_ALL_ENABLE();
    int failed = __FLASH_ENTRY_PMOD() || PreProgramAll();
    __FLASH_EXIT();
    if (!failed) {
        failed = __FLASH_ENTRY_PMOD() || EraseAll();
        __FLASH_EXIT();
    }
    __FLASH_DISABLE();
    return failed;
}

/* Pre-programs the sector, then erases it. */
int EraseSector(unsigned long adr)
{
    if (adr >= Limit())
        return 1;
    __FLASH_ALL_ENABLE();
    int failed = __FLASH_ENTRY_PMOD() || PreProgramSector(adr);
    __FLASH_EXIT();
    if (!failed) {
        failed = __FLASH_ENTRY_PMOD() || EraseOneSector(adr);
        __FLASH_EXIT();
    }
    __FLASH_DISABLE();
    return failed;
}

/* The page buffer holds one page, so a range that runs past its page is refused. */
int ProgramPage(unsigned long adr, unsigned long sz, unsigned char *buf)
{
    if (BadRange(adr, sz) || (adr & (OME_PAGE_BYTES - 1)) + sz > OME_PAGE_BYTES)
        return 1;
    __FLASH_ALL_ENABLE();
    int failed = __FLASH_ENTRY_PMOD() || ProgramBuffer(adr, sz, buf);
    __FLASH_EXIT();
    __FLASH_DISABLE();
    return failed;
}

/* One pass with the program-verify read, one with the erase-verify read; a word that
 * differs in either is reported, the second pass's address winning. */
unsigned long Verify(unsigned long adr, unsigned long sz, unsigned char *buf)
{
    if (BadRange(adr, sz))
        return 1;
    unsigned long result = adr + sz;
    __FLASH_ENTRY();
    Set(OME_BV_PVRD);
    REG(OME_READ_RESET) = 1;
    result = Compare(adr, sz, buf, result);
    Clear(OME_BV_PVRD);
    Set(OME_BV_EVRD);
    REG(OME_READ_RESET) = 1;
    result = Compare(adr, sz, buf, result);
    Clear(OME_BV_EVRD);
    __FLASH_EXIT();
    return result;
}
