/* Older mode-entry flash controller (TZ70D4x72): register map, FMCR bits, pulse times, poll
 * limits and guard values, shared by the target image and the host simulator. Plain C so both
 * sides include it.
 *
 * The guard values marked as placeholders are our own. Real silicon needs the maker's byte
 * pairs, access-time words, sector-protection keys and system-control value; nothing else in
 * the image depends on the particular numbers. */
#ifndef OLDER_MODE_ENTRY_CONSTS_H
#define OLDER_MODE_ENTRY_CONSTS_H

/* Flash controller registers. */
#define OME_FMMR       0x40000104u /* writes: byte pairs, 0 closes; reads: OME_IDLE */
#define OME_FMCR       0x40000108u /* mode control register (OME_BV_* bits) */
#define OME_FMAR       0x4000010Cu /* word address (byte address >> 2) */
#define OME_FMDR       0x40000110u /* page-buffer data, loaded while PBLD is set */
#define OME_PULSE_TIME 0x40000114u
#define OME_READ_RESET 0x40000118u /* 1: reads take the current read mode */
#define OME_FMCFG      0x40000130u /* access time: the entry word, then the exit word */
#define OME_PROTECT    0x40000178u /* key in bits 24-31, protected-sector mask in bits 0-15 */
#define OME_DEFROMSZ   0x4000F010u /* bits 28-31: OME_ROMSZ_32K on the 32 KB part */

#define OME_IDLE         (1u << 24)
#define OME_ROMSZ_SHIFT  28u
#define OME_ROMSZ_32K    7u
#define OME_SMALL_BYTES  0x8000u
#define OME_PAGE_BYTES   0x80u /* page buffer, program page and erase sector alike */
#define OME_PROTECT_NONE 0x0000u
#define OME_PROTECT_ALL  0xFFFFu

/* Watchdog and system control. */
#define OME_WDT        0x40000208u
#define OME_WDT_STOP   0u /* Init writes 0 here to stop the watchdog */
#define OME_SCU0       0x40000040u
#define OME_SCU1       0x40000044u
#define OME_SCU1_VALUE 4u

/* FMCR bits. */
#define OME_BV_PBR     (1u << 0)  /* page-buffer reset */
#define OME_BV_ERS     (1u << 1)
#define OME_BV_PGM     (1u << 2)
#define OME_BV_PBLD    (1u << 3)  /* page-buffer load */
#define OME_BV_WEN     (1u << 4)  /* starts the operation */
#define OME_BV_PMOD    (1u << 5)
#define OME_BV_AE      (1u << 8)  /* all erase */
#define OME_BV_PREPGM  (1u << 9)  /* pre-program */
#define OME_BV_PVRD    (1u << 13) /* program-verify read */
#define OME_BV_EVRD    (1u << 14) /* erase-verify read */
#define OME_BV_ODD     (1u << 16)
#define OME_BV_EVEN    (1u << 17)
#define OME_BV_TIMER   (1u << 20) /* timed discharge */

/* Pulse times written before each operation. */
#define OME_TIME_PREPROGRAM 20000u
#define OME_TIME_ERASE      120000u
#define OME_TIME_PROGRAM    120000u
#define OME_TIME_DISCHARGE  1200u

/* __WAIT: reads that may still see the controller idle before the operation starts, then
 * reads that may see it busy before the wait gives up and fails the entry. */
#define OME_START_POLLS 32u
#define OME_BUSY_POLLS  100000u

/* Guard values (placeholders, see the top of the file). */
#define OME_UNLOCK_1     0xC5u /* sector-protection unlock pair */
#define OME_UNLOCK_2     0x5Cu
#define OME_ACCESS_1     0x71u /* access-time pair */
#define OME_ACCESS_2     0x17u
#define OME_MODE_1       0xE4u /* mode-entry pair */
#define OME_MODE_2       0x4Eu
#define OME_CFG_ENTRY    0x00003A41u
#define OME_CFG_EXIT     0x00001A40u
#define OME_PROT_KEY1    0xB2u
#define OME_PROT_KEY2    0x2Bu
#define OME_SCU0_VALUE   0x81u

#endif
