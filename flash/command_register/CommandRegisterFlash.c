/* FLM entries of the command-register images. The image table (forced in by the build) gives
 * the record, the controller family (CR_TQ8B85X), the area its chip erase clears
 * (CR_CHIP_ERASE_SEL) and, where the image writes one, its area-mask word (CR_AREA_MASK_WORD).
 * Every image serves both areas: code flash below the family's bound and the data-flash
 * window; any other address is refused before a command is issued. */
#include <stdint.h>

#include "CommandRegisterConsts.h"
#include "FlashOS.h"
#include "PrgDataGlobal.h"

#define REG32(a) (*(volatile uint32_t *)(a))

#if CR_TQ8B85X
#define CR_BUSY_CODE CR85_BUSY_CODE
#define CR_BUSY_DATA CR85_BUSY_DATA
#define CR_CODE_END  CR85_CODE_END
#else
#define CR_BUSY_CODE CR80_BUSY_CODE
#define CR_BUSY_DATA CR80_BUSY_DATA
#define CR_CODE_END  CR80_CODE_END
#endif

_Static_assert(FLM_PAGE_SIZE % CR_ERASE_STEP == 0, "a sector is a whole number of erase steps");

int flash_cmd(int code_data_sel, unsigned long cmd, unsigned long addr, unsigned long data);
int dflash_cmd(unsigned long cmd, unsigned long addr, unsigned long data);
void flash_delay(void);
void dflash_delay(void);

#if CR_TQ8B85X

/* ECCMR as Init found it, kept in PrgData and reached through r9 (see PrgDataGlobal.h);
 * naming the word's address instead would need an absolute relocation, which the host never
 * applies. */
PRGDATA_GLOBAL(ECCMR_TEMP) uint32_t ECCMR_TEMP = CR_ECCMR_RESET;
#define ECCMR_SAVED (*PrgDataWordAt(PRGDATA_FIRST_GLOBAL))

#endif

static inline void DelayReads(void)
{
    for (uint32_t i = 0; i < CR_DELAY_READS; ++i)
        (void)REG32(CR_SYS_REG);
}

void flash_delay(void)
{
    DelayReads();
}

void dflash_delay(void)
{
    DelayReads();
}

/* One command through the strobe sequence; 0 when the busy bit cleared in time, else 1. The
 * strobes are released even after a time-out so the next command starts from idle. */
static inline int RunCommand(uint32_t sel, uint32_t cmd, uint32_t addr, uint32_t data, int dataDelay)
{
    uint32_t busy = sel == CR_SEL_CODE ? CR_BUSY_CODE : CR_BUSY_DATA;
    REG32(CR_CMD) = 0;
    REG32(CR_CMD) = sel;
    REG32(CR_CMD) = sel | CR_ENABLE | cmd;
    if (sel == CR_SEL_DATA)
        REG32(CR_ADDR) = addr & CR_DATA_ADDR_BITS;
    else if (sel == CR_SEL_CODE)
        REG32(CR_ADDR) = addr;
    REG32(CR_DATA) = data;
    REG32(CR_CMD) = sel | CR_ENABLE | cmd | CR_STROBE_OP;
    REG32(CR_CMD) = sel | CR_ENABLE | cmd | CR_STROBE_OP | CR_STROBE_START;
    if (dataDelay)
        dflash_delay();
    else
        flash_delay();
    REG32(CR_CMD) = sel | CR_STROBE_OP | CR_ENABLE | CR_STROBE_START;
    int timedOut = 0;
    uint32_t polls = 0;
    while (REG32(CR_CMD) & busy) {
        if (++polls >= CR_BUSY_POLL_LIMIT) {
            timedOut = 1;
            break;
        }
    }
    REG32(CR_CMD) = sel | CR_ENABLE;
    REG32(CR_CMD) = 0;
    return timedOut;
}

int flash_cmd(int code_data_sel, unsigned long cmd, unsigned long addr, unsigned long data)
{
    return RunCommand((uint32_t)code_data_sel, cmd, addr, data, 0);
}

int dflash_cmd(unsigned long cmd, unsigned long addr, unsigned long data)
{
    return RunCommand(CR_SEL_DATA, cmd, addr, data, 1);
}

/* The selector of the area holding all of [adr, adr + sz), 0 when the range leaves both. */
static uint32_t AreaOf(uint32_t adr, uint32_t sz)
{
    if (adr < CR_CODE_END && sz <= CR_CODE_END - adr)
        return CR_SEL_CODE;
    if (adr >= CR_DATA_START && adr < CR_DATA_END && sz <= CR_DATA_END - adr)
        return CR_SEL_DATA;
    return 0;
}

int Init(unsigned long adr, unsigned long clk, unsigned long fnc)
{
    (void)adr;
    (void)clk;
    (void)fnc;
#if CR_TQ8B85X
    ECCMR_SAVED = REG32(CR_ECCMR);
    REG32(CR_ECCMR) = CR_ECCMR_RUN;
#endif
    __asm volatile("cpsid i" ::: "memory");
    REG32(CR_WDT_CTRL) = CR_WDT_STOP;
    REG32(CR_FLASH_CONFIG) = CR_FLASH_CONFIG_VALUE;
#if CR_TQ8B85X
    REG32(CR_EXTRA_ENABLE) = CR_EXTRA_ON;
    REG32(CR_CMD) = CR_CMD_SETUP;
#endif
#ifdef CR_AREA_MASK_WORD
    REG32(CR_AREA_MASK) = CR_AREA_MASK_WORD;
#endif
    REG32(CR_SYS_ACCESS) = CR_ACCESS_UNLOCK;
    REG32(CR_SYS_RUN) = CR_SYS_RUN_VALUE;
#if CR_TQ8B85X
    REG32(CR_SYS_ACCESS) = CR_ACCESS_RELOCK;
#endif
    REG32(CR_SYS_SETTING) = 0;
    return 0;
}

int UnInit(unsigned long fnc)
{
    (void)fnc;
#if CR_TQ8B85X
    REG32(CR_ECCMR) = ECCMR_SAVED;
    REG32(CR_SYS_RUN) = 0;
    REG32(CR_SYS_ACCESS) = CR_ACCESS_CLOSE;
    REG32(CR_EXTRA_ENABLE) = CR_EXTRA_OFF;
    REG32(CR_AREA_MASK) = 0;
#endif
    return 0;
}

/* The record's sector, one erase step at a time: a 2 KB sector takes two 1 KB erases, so no
 * half of it is left holding old data. */
int EraseSector(unsigned long adr)
{
    uint32_t sel = AreaOf(adr, 1);
    if (sel == 0)
        return 1;
    uint32_t sector = adr & ~(FLM_PAGE_SIZE - 1u);
    for (uint32_t step = 0; step < FLM_PAGE_SIZE; step += CR_ERASE_STEP)
        if (flash_cmd((int)sel, CR_OP_SECTOR_ERASE, sector + step, 0) != 0)
            return 1;
    return 0;
}

/* Word by word; a last partial word is padded with erased bytes, which programming leaves
 * as they are. */
static int ProgramWords(uint32_t adr, uint32_t sz, const unsigned char *buf)
{
    int result = 0;
    for (uint32_t at = 0; at < sz; at += 4) {
        uint32_t word = 0xFFFFFFFFu;
        for (uint32_t b = 0; b < 4 && at + b < sz; ++b)
            word = (word & ~(0xFFu << (8 * b))) | ((uint32_t)buf[at + b] << (8 * b));
        result |= flash_cmd(CR_SEL_CODE, CR_OP_PROGRAM, adr + at, word);
    }
    return result;
}

static int ProgramBytes(uint32_t adr, uint32_t sz, const unsigned char *buf)
{
    int result = 0;
    for (uint32_t at = 0; at < sz; ++at)
        result |= flash_cmd(CR_SEL_DATA, CR_OP_PROGRAM, adr + at, buf[at]);
    return result;
}

int ProgramPage(unsigned long adr, unsigned long sz, unsigned char *buf)
{
    uint32_t sel = AreaOf(adr, sz);
    if (sel == CR_SEL_CODE && (adr & 3u) == 0)
        return ProgramWords(adr, sz, buf);
    if (sel == CR_SEL_DATA)
        return ProgramBytes(adr, sz, buf);
    return 1;
}

/* TQ8B85x code images also clear the two extra areas, each under its own area-mask selector,
 * then put the image's mask back: it holds from Init to UnInit, so commands later in the same
 * session run under it. Every command runs; any time-out makes the result 1. */
int EraseChip(void)
{
#if CR_CHIP_ERASE_SEL == CR_SEL_DATA
    return dflash_cmd(CR_OP_CHIP_ERASE, 0, 0);
#else
    int result = flash_cmd(CR_SEL_CODE, CR_OP_CHIP_ERASE, 0, 0);
#if CR_TQ8B85X
    REG32(CR_EXTRA_ENABLE) = CR_EXTRA_ON;
    REG32(CR_AREA_MASK) = CR_EXTRA1_MASK;
    result |= flash_cmd(CR_SEL_CODE, CR_OP_EXTRA_ERASE, CR_EXTRA1_ADDR, 0);
    REG32(CR_AREA_MASK) = CR_EXTRA2_MASK;
    result |= flash_cmd(CR_SEL_CODE, CR_OP_EXTRA_ERASE, CR_EXTRA2_ADDR, 0);
    REG32(CR_EXTRA_ENABLE) = CR_EXTRA_OFF;
    REG32(CR_AREA_MASK) = CR_AREA_MASK_WORD;
#endif
    return result;
#endif
}

/* Byte by byte; a range outside both areas is not read and fails at its first byte. */
unsigned long Verify(unsigned long adr, unsigned long sz, unsigned char *buf)
{
    if (AreaOf(adr, sz) == 0)
        return adr;
    const volatile unsigned char *flash = (const volatile unsigned char *)adr;
    for (unsigned long i = 0; i < sz; ++i)
        if (flash[i] != buf[i])
            return adr + i;
    return adr + sz;
}
