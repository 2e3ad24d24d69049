/* Steps shared by the key-register images: watchdog service, controller enable, the phases of
 * the keyed page command and the word-wise verify. Each image is one translation unit that
 * includes these static helpers, so the compiler folds the controller choice and the image's
 * table (enable bits, fill size, access width) into the code and drops what the image does
 * not use; the IAR loader has under a kilobyte for its code. */
#ifndef KEY_REGISTER_CONTROLLER_H
#define KEY_REGISTER_CONTROLLER_H

#include <stdint.h>

#include "KeyRegisterConsts.h"

/* Which of the two controllers a step drives. */
enum KrController { KR_CODE = 0, KR_DATA = 1 };

/* An address whose bit 28 is clear is seen by the controller 0x10000000 higher. */
static inline uint32_t KrCodeAlias(uint32_t addr)
{
    return (addr & KR_CODE_ALIAS_BIT) ? addr : addr + KR_CODE_ALIAS_BIT;
}

#define KR_REG32(a) (*(volatile uint32_t *)(a))
#define KR_REG8(a)  (*(volatile uint8_t *)(a))

static inline uint32_t KrBase(enum KrController ctl)
{
    return ctl == KR_CODE ? KR_CF_BASE : KR_DF_BASE;
}

static inline uint32_t KrBuffer(enum KrController ctl)
{
    return ctl == KR_CODE ? KR_CF_BUFFER : KR_DF_BUFFER;
}

static inline uint32_t KrStatusClear(enum KrController ctl)
{
    return ctl == KR_CODE ? KR_CF_STATUS_CLEAR : KR_DF_STATUS_CLEAR;
}

/* The byte-access devices only decode the low byte of the command and status registers. */
static inline uint32_t KrReadBusy(uint32_t base)
{
#if KR_BYTE_ACCESS
    return KR_REG8(base + KR_CMD_OFS);
#else
    return KR_REG32(base + KR_CMD_OFS);
#endif
}

static inline uint32_t KrReadStatus(uint32_t base)
{
#if KR_BYTE_ACCESS
    return KR_REG8(base + KR_STATUS_OFS);
#else
    return KR_REG32(base + KR_STATUS_OFS);
#endif
}

/* The reload without the window test, as Verify gives it after each matching word. */
static inline void KrReloadWatchdog(void)
{
#if KR_BYTE_ACCESS
    KR_REG32(KR_WDT_COUNTER_CLEAR) = KR_WDT_RELOAD;
#else
    KR_REG32(KR_WDT_COUNTER_CLEAR) = (KR_REG32(KR_WDT_COUNTER_CLEAR) & 0xFFFFFF00u) | KR_WDT_RELOAD;
#endif
}

/* A reload outside the window would reset the chip, so it is only given inside it. */
static inline void KrServiceWatchdog(void)
{
    if (KR_REG32(KR_WDT_COUNTER) < KR_REG32(KR_WDT_WINDOW))
        KrReloadWatchdog();
}

static inline void KrSetEnable(uint32_t enable)
{
#if KR_BYTE_ACCESS
    (void)enable;
    KR_REG8(KR_SCU_PER_ENABLE_B2) = KR_REG8(KR_SCU_PER_ENABLE_B2) | KR_PER_CODE_FLASH_B2;
#else
    KR_REG32(KR_SCU_PER_ENABLE) = KR_REG32(KR_SCU_PER_ENABLE) | enable;
#endif
}

static inline void KrClearEnable(uint32_t enable)
{
#if KR_BYTE_ACCESS
    (void)enable;
    KR_REG8(KR_SCU_PER_ENABLE_B2) = KR_REG8(KR_SCU_PER_ENABLE_B2) & 0xF7u;
#else
    KR_REG32(KR_SCU_PER_ENABLE) = KR_REG32(KR_SCU_PER_ENABLE) & ~enable;
#endif
}

/* Init of every key-register image; `enable` holds KR_PER_* bits. */
static inline void KrInit(uint32_t enable)
{
    KR_REG32(KR_WDT_CTRL) = KR_WDT_SETUP;
    __asm volatile("cpsid i" ::: "memory");
    KrSetEnable(enable);
    KR_REG32(KR_WDT_WINDOW) = KR_WDT_WINDOW_VALUE;
    KR_REG32(KR_WDT_DATA) = KR_WDT_DATA_VALUE;
    KrServiceWatchdog();
    KR_REG32(KR_SCU_REG1) = KR_REG32(KR_SCU_REG1) | (KR_SCU_KEY1 << 16) | KR_SCU_REG1_BIT;
    __asm volatile("nop\n\tnop\n\tnop" ::: "memory");
    KR_REG32(KR_SCU_REG0) = KR_SCU_KEY0 << 16;
}

static inline void KrUnInit(uint32_t enable)
{
    KrServiceWatchdog();
    KrClearEnable(enable);
}

/* Steps 1-3: park the address register, write both keys, open the page buffer. */
static inline void KrOpen(enum KrController ctl)
{
    uint32_t base = KrBase(ctl);
    KR_REG32(base + KR_ADDR_OFS) = ctl == KR_CODE ? KR_CF_PARK : KR_DF_PARK;
    KR_REG32(base + KR_KEY1_OFS) = ctl == KR_CODE ? KR_CF_KEY1 : KR_DF_KEY1;
    KR_REG32(base + KR_KEY2_OFS) = ctl == KR_CODE ? KR_CF_KEY2 : KR_DF_KEY2;
    KR_REG32(base + KR_CMD_OFS) = ((ctl == KR_CODE ? KR_CF_CMD_KEY : KR_DF_CMD_KEY) << 16)
                               | (KR_AREA_NONE << 8) | KR_OP_OPEN_BUFFER;
}

/* Step 4 for an erase: `words` words of 0xFFFFFFFF. */
static inline void KrFillErase(enum KrController ctl, uint32_t words)
{
    volatile uint32_t *page = (volatile uint32_t *)KrBuffer(ctl);
    for (uint32_t i = 0; i < words; ++i)
        page[i] = 0xFFFFFFFFu;
}

/* The controller programs the whole page from its buffer, which keeps whatever the previous
 * command left there, so everything past `size` is padded with 0xFF (no change on NOR). */
static inline void KrFillProgram(enum KrController ctl, const unsigned char *buf, uint32_t size,
                                 uint32_t words)
{
    volatile uint32_t *page = (volatile uint32_t *)KrBuffer(ctl);
    uint32_t whole = size / 4;
    for (uint32_t i = 0; i < whole; ++i)
        page[i] = ((const uint32_t *)buf)[i];
    if (whole < words && (size & 3u) != 0) {
        uint32_t word = 0xFFFFFFFFu;
        for (uint32_t b = 0; b < (size & 3u); ++b)
            word = (word & ~(0xFFu << (8 * b))) | ((uint32_t)buf[whole * 4 + b] << (8 * b));
        page[whole++] = word;
    }
    for (uint32_t i = whole; i < words; ++i)
        page[i] = 0xFFFFFFFFu;
}

static inline void KrSetAddress(enum KrController ctl, uint32_t addr)
{
    KR_REG32(KrBase(ctl) + KR_ADDR_OFS) = addr;
}

/* Step 6: 1 when both key registers read back their keys. */
static inline int KrKeysHeld(enum KrController ctl)
{
    uint32_t base = KrBase(ctl);
    uint32_t key1 = KR_REG32(base + KR_KEY1_OFS);
    uint32_t key2 = KR_REG32(base + KR_KEY2_OFS);
    return key1 == (ctl == KR_CODE ? KR_CF_KEY1 : KR_DF_KEY1)
           && key2 == (ctl == KR_CODE ? KR_CF_KEY2 : KR_DF_KEY2);
}

/* Clears the status and returns 1. */
static inline int KrFail(enum KrController ctl)
{
#if KR_BYTE_ACCESS
    KR_REG8(KrBase(ctl) + KR_STATUS_OFS) = (uint8_t)KrStatusClear(ctl);
#else
    KR_REG32(KrBase(ctl) + KR_STATUS_OFS) = KrStatusClear(ctl);
#endif
    return 1;
}

/* An address outside the area: park the address register, clear the status, return 1. */
static inline int KrRejectAddress(enum KrController ctl, uint32_t park)
{
    KrSetAddress(ctl, park);
    return KrFail(ctl);
}

/* Steps 7-9; 0 on success, else the status is cleared and 1 returned. */
static inline int KrExecute(enum KrController ctl, uint32_t area, uint32_t op)
{
    uint32_t base = KrBase(ctl);
    KR_REG32(base + KR_CMD_OFS) = ((ctl == KR_CODE ? KR_CF_CMD_KEY : KR_DF_CMD_KEY) << 16)
                               | (area << 8) | op;
    uint32_t polls = 0;
    while (KrReadBusy(base) & KR_CMD_BUSY) {
        if (++polls >= KR_BUSY_POLL_LIMIT)
            return KrFail(ctl);
    }
    if (KrReadStatus(base) & KR_STATUS_ERROR)
        return KrFail(ctl);
    return 0;
}

/* Steps 1-6 of a page erase (buf == 0) or page program: 1 when the keys held. */
static inline int KrLoadPage(enum KrController ctl, uint32_t addr, const unsigned char *buf,
                             uint32_t size, uint32_t words)
{
    KrOpen(ctl);
    if (buf)
        KrFillProgram(ctl, buf, size, words);
    else
        KrFillErase(ctl, words);
    KrSetAddress(ctl, addr);
    return KrKeysHeld(ctl);
}

/* Steps 1-9 of a page erase (buf == 0) or page program on one controller. */
static inline int KrPageCommand(enum KrController ctl, uint32_t addr, uint32_t area, uint32_t op,
                                const unsigned char *buf, uint32_t size, uint32_t words)
{
    if (!KrLoadPage(ctl, addr, buf, size, words))
        return KrFail(ctl);
    return KrExecute(ctl, area, op);
}

/* Compares `size` bytes at `addr` (aliased) with `buf`: addr + size when all match, else the
 * address of the first word that differs. Only the bytes asked for are compared. */
static inline unsigned long KrVerify(unsigned long addr, unsigned long size,
                                     const unsigned char *buf, int reloadPerWord)
{
    const volatile uint32_t *flash = (const volatile uint32_t *)KrCodeAlias(addr);
    unsigned long whole = size / 4;
    for (unsigned long i = 0; i < whole; ++i) {
        if (flash[i] != ((const uint32_t *)buf)[i])
            return addr + 4 * i;
        if (reloadPerWord)
            KrReloadWatchdog();
    }
    unsigned long rest = size & 3u;
    if (rest != 0) {
        uint32_t diff = flash[whole];
        for (unsigned long b = 0; b < rest; ++b)
            diff ^= (uint32_t)buf[whole * 4 + b] << (8 * b);
        if (diff & (0xFFFFFFFFu >> (8 * (4 - rest))))
            return addr + 4 * whole;
        if (reloadPerWord)
            KrReloadWatchdog();
    }
    return addr + size;
}

#endif
