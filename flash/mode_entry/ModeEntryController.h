/* Steps shared by the TQ6B754 FLM image and the TQ6H606 IAR loader. Each image is one
 * translation unit that includes these static helpers with its table, which picks the size of
 * the device (ME_DEVICE_BYTES) and where the IAR loader's sequences differ from the FLM's
 * (ME_IAR_SEQUENCE): the pulse is acknowledged before HVEN is cleared, and a write sets FMAR
 * before the access time and zeroes FMCR before it clears PGM. The IAR loader has 704 bytes for
 * its code, so every step is written once. */
#ifndef MODE_ENTRY_CONTROLLER_H
#define MODE_ENTRY_CONTROLLER_H

#include <stdint.h>

#include "ModeEntryConsts.h"

#define ME_REG(a) (*(volatile uint32_t *)(a))

/* 1 when [addr, addr + size) leaves the device; a controller address past the end would wrap
 * to the start of the array. */
static inline int MeOutside(uint32_t addr, uint32_t size)
{
    return addr >= ME_DEVICE_BYTES || size > ME_DEVICE_BYTES - addr;
}

static inline void MeSet(uint32_t bit)
{
    ME_REG(ME_FMCR) = ME_REG(ME_FMCR) | bit;
}

static inline void MeClear(uint32_t bit)
{
    ME_REG(ME_FMCR) = ME_REG(ME_FMCR) & ~bit;
}

static inline void MePair(uint32_t first, uint32_t second)
{
    ME_REG(ME_FMMR) = first;
    ME_REG(ME_FMMR) = second;
}

/* The two zero writes that close whatever the pairs opened. */
static inline void MeCloseFmmr(void)
{
    MePair(0, 0);
}

/* __FLASH_ALL_ENABLE of the FLM image. */
static inline void ClearWriteProtection(void)
{
    MePair(ME_UNLOCK_1, ME_UNLOCK_2);
    ME_REG(ME_FMWPR) = 0;
    MeCloseFmmr();
}

static inline void ConfigFlashAccessTime(void)
{
    MePair(ME_ACCESS_1, ME_ACCESS_2);
    ME_REG(ME_FMCFG) = ME_ACCESS_TIME_WORD;
    MeCloseFmmr();
}

static inline void EnterFlashMode(void)
{
    MePair(ME_MODE_1, ME_MODE_2);
}

static inline void ExitFlashMode(void)
{
    ME_REG(ME_FMCR) = 0;
    MeCloseFmmr();
}

/* The busy wait (__WAIT of the FLM image); 1 when the controller is still busy after
 * ME_BUSY_POLL_LIMIT reads. */
static inline int MeWaitIdle(void)
{
    for (uint32_t polls = 0; polls < ME_BUSY_POLL_LIMIT; ++polls)
        if ((ME_REG(ME_FMBUSY) & ME_BUSY_BIT) == 0)
            return 0;
    return 1;
}

#if ME_IAR_SEQUENCE
/* The loader's busy wait acknowledges the pulse itself, before HVEN is cleared. */
static inline int CheckFlashBusyStatus(void)
{
    int failed = MeWaitIdle();
    ME_REG(ME_FMBUSY) = ME_BUSY_ACK;
    return failed;
}
#endif

/* One high-voltage pulse with the operation bits already set: WADCK, HVEN, the busy wait, then
 * HVEN cleared and the pulse acknowledged. A time-out still ends the pulse; it returns 1. */
static inline int MePulse(void)
{
    MeSet(ME_BV_WADCK);
    MeSet(ME_BV_HVEN);
#if ME_IAR_SEQUENCE
    int failed = CheckFlashBusyStatus();
    MeClear(ME_BV_HVEN);
#else
    int failed = MeWaitIdle();
    MeClear(ME_BV_HVEN);
    ME_REG(ME_FMBUSY) = ME_BUSY_ACK;
#endif
    return failed;
}

/* Erases the 512-byte sector holding `addr` (or the configuration sector FMCR selects). */
static inline int MeEraseSector(uint32_t addr)
{
    ClearWriteProtection();
    ME_REG(ME_FMAR) = addr >> 2;
    ConfigFlashAccessTime();
    EnterFlashMode();
    MeSet(ME_BV_PMOD);
    MeSet(ME_BV_ERS);
    int failed = MePulse();
    MeClear(ME_BV_ERS);
    ExitFlashMode();
    ConfigFlashAccessTime();
    return failed;
}

/* Word `at` of `buf`, the bytes past `size` read as erased flash. */
static inline uint32_t MeWordAt(const unsigned char *buf, uint32_t at, uint32_t size)
{
    uint32_t word = 0;
    for (uint32_t b = 4; b-- > 0;)
        word = (word << 8) | (at + b < size ? buf[at + b] : 0xFFu);
    return word;
}

/* Programs `size` bytes word by word from `addr` (word-aligned); the controller steps FMAR.
 * The first time-out ends the run. */
static inline int MeProgram(uint32_t addr, const unsigned char *buf, uint32_t size)
{
    ClearWriteProtection();
#if ME_IAR_SEQUENCE
    ME_REG(ME_FMAR) = addr >> 2;
#endif
    ConfigFlashAccessTime();
    EnterFlashMode();
    MeSet(ME_BV_PMOD);
#if !ME_IAR_SEQUENCE
    ME_REG(ME_FMAR) = addr >> 2;
#endif
    MeSet(ME_BV_PGM);
    int failed = 0;
    for (uint32_t at = 0; at < size && !failed; at += 4) {
        ME_REG(ME_FMDR) = MeWordAt(buf, at, size);
        failed = MePulse();
    }
#if ME_IAR_SEQUENCE
    ME_REG(ME_FMCR) = 0;
#endif
    MeClear(ME_BV_PGM);
    ExitFlashMode();
    ConfigFlashAccessTime();
    return failed;
}

/* Init of both images: interrupts off for good, the watchdog stopped, the system clocks set. */
static inline void MeInit(void)
{
    __asm volatile("cpsid i" ::: "memory");
    ME_REG(ME_WDT) = ME_WDT_STOP;
    ME_REG(ME_SCU0) = (ME_SCU0_KEY << 16) | ME_SCU0_RUN;
    ME_REG(ME_SCU1) = (ME_SCU1_KEY << 16) | ME_SCU1_RUN;
}

#endif
