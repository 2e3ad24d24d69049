/* Code-flash FLM entries of the key-register images. The image table gives the enable bits
 * (KR_ENABLE_BITS), the page-buffer fill (KR_FILL_WORDS), the access width (KR_BYTE_ACCESS)
 * and the chip-erase flavour (KR_CHIP_ERASE_CHECKS_CONFIG). */
#include "FlashOS.h"
#include "KeyRegisterController.h"
#if KR_CHIP_ERASE_CHECKS_CONFIG
#include "DataFlashOps.h"
#endif

#define REG32(a) (*(volatile uint32_t *)(a))

/* The controller takes the main array and the configuration area; the address decides. */
static int CodePageCommand(unsigned long adr, uint32_t op, const unsigned char *buf, uint32_t size)
{
    uint32_t mapped = KrCodeAlias(adr);
    if (!KrLoadPage(KR_CODE, mapped, buf, size, KR_FILL_WORDS))
        return KrFail(KR_CODE);
    if (mapped >= KR_CODE_START && mapped <= KR_CODE_END)
        return KrExecute(KR_CODE, KR_AREA_MAIN, op);
    if (mapped >= KR_CONFIG_START && mapped <= KR_CONFIG_END)
        return KrExecute(KR_CODE, KR_AREA_CONFIG, op);
    return KrRejectAddress(KR_CODE, KR_CF_PARK);
}

static int CodeMassErase(void)
{
    KrOpen(KR_CODE);
    KrFillErase(KR_CODE, KR_FILL_WORDS);
    REG32(KR_CF_BASE + KR_MASS_KEY_OFS) = KR_MASS_ERASE_KEY;
    KrSetAddress(KR_CODE, KR_CF_MASS_ADDR);
    if (!KrKeysHeld(KR_CODE))
        return KrFail(KR_CODE);
    return KrExecute(KR_CODE, KR_AREA_MAIN, KR_OP_MASS_ERASE);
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

int EraseSector(unsigned long adr)
{
    KrServiceWatchdog();
    return CodePageCommand(adr, KR_OP_PAGE_ERASE, 0, 0);
}

/* More than a page would run the buffer fill into the next controller's registers. */
int ProgramPage(unsigned long adr, unsigned long sz, unsigned char *buf)
{
    KrServiceWatchdog();
    if (sz == 0 || sz > FLM_PAGE_SIZE)
        return 1;
    return CodePageCommand(adr, KR_OP_PAGE_PROGRAM, buf, sz);
}

unsigned long Verify(unsigned long adr, unsigned long sz, unsigned char *buf)
{
    KrServiceWatchdog();
    return KrVerify(adr, sz, buf, 0);
}

#if KR_CHIP_ERASE_CHECKS_CONFIG

int DataFlashErase(void);

int DataFlashErase(void)
{
    return KrDataMassErase();
}

/* A protected device (configuration word 0 not the marker) loses its data flash too, so a
 * mass erase never leaves readable data behind; the configuration page is then rewritten
 * with the marker, the other words keeping the erase fill still in the page buffer. */
int EraseChip(void)
{
    KrServiceWatchdog();
    if ((REG32(KR_CONFIG_WORD0) | KR_CONFIG_IGNORED) != KR_CONFIG_MARKER && DataFlashErase() != 0)
        return 1;
    if (CodeMassErase() != 0)
        return 1;
    KrOpen(KR_CODE);
    REG32(KR_CF_BUFFER) = KR_CONFIG_MARKER;
    KrSetAddress(KR_CODE, KR_CONFIG_WORD0);
    if (!KrKeysHeld(KR_CODE))
        return KrFail(KR_CODE);
    return KrExecute(KR_CODE, KR_AREA_CONFIG, KR_OP_PAGE_PROGRAM);
}

#else

#define KR_CONFIG_PAGE_BYTES 128u
_Static_assert(KR_CONFIG_PAGE_BYTES <= FLM_PAGE_SIZE, "configuration rewrite exceeds a page");

int EraseChip(void)
{
    KrServiceWatchdog();
    if (CodeMassErase() != 0)
        return 1;
    uint32_t page[KR_CONFIG_PAGE_BYTES / 4];
    page[0] = KR_CONFIG_MARKER;
    for (uint32_t i = 1; i < KR_CONFIG_PAGE_BYTES / 4; ++i)
        page[i] = 0xFFFFFFFFu;
    return ProgramPage(KR_CONFIG_WORD0 - KR_CODE_ALIAS_BIT, KR_CONFIG_PAGE_BYTES, (unsigned char *)page);
}

#endif
