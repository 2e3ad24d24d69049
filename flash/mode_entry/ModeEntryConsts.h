/* Mode-entry flash controller (TQ6B754, TQ6H606): register map, FMCR bits and guard values,
 * shared by the target images and the host simulator. Plain C so both sides include it.
 *
 * The guard values marked as placeholders are our own. Real silicon needs the maker's byte
 * pairs, access-time word, watchdog stop value and system-control keys; nothing else in the
 * images depends on the particular numbers. */
#ifndef MODE_ENTRY_CONSTS_H
#define MODE_ENTRY_CONSTS_H

/* Flash controller registers. */
#define ME_FMMR   0x40000104u /* mode register: byte pairs in, two zero writes close */
#define ME_FMCR   0x40000108u /* mode control register (ME_BV_* bits) */
#define ME_FMAR   0x4000010Cu /* word address (byte address >> 2), stepped after each program */
#define ME_FMDR   0x40000110u /* data word to program */
#define ME_FMBUSY 0x40000118u /* bit 0 busy; ME_BUSY_ACK written after every pulse */
#define ME_FMCFG  0x40000130u /* access-time configuration */
#define ME_FMWPR  0x40000134u /* write protection: 0 leaves every sector writable */

/* Watchdog and system control. */
#define ME_WDT  0x40001A00u
#define ME_SCU0 0x40000040u
#define ME_SCU1 0x40000044u
#define ME_SCU0_RUN  0x8888u /* low halves written by Init ... */
#define ME_SCU1_RUN  0x0002u
#define ME_SCU1_IDLE 0x0000u /* ... and by UnInit */
#define ME_SCU0_IDLE 0x0800u

/* FMCR bits. */
#define ME_BV_HVEN     (1u << 0)  /* starts a pulse; cleared after the busy wait */
#define ME_BV_ERS      (1u << 1)
#define ME_BV_PGM      (1u << 2)
#define ME_BV_WADCK    (1u << 3)  /* set before every pulse */
#define ME_BV_PMOD     (1u << 4)
#define ME_BV_1KEN     (1u << 5)
#define ME_BV_4KEN     (1u << 6)
#define ME_BV_MAS      (1u << 7)
#define ME_BV_BBLOCK   (1u << 8)
#define ME_BV_IFEN     (1u << 12)
#define ME_BV_CFGRDEN  (1u << 15)
#define ME_BV_TIMEREN  (1u << 20)
#define ME_BV_SELFPGM  (1u << 23)
#define ME_BV_LOCKSEL  (1u << 24)
#define ME_OTP_SHIFT   28u        /* bits 28-31 select the configuration sector */
#define ME_OTP_CONFIG  8u

#define ME_BUSY_BIT  0x01u
#define ME_BUSY_ACK  0x80u
#define ME_SECTOR_BYTES 512u

/* Guard values (placeholders, see the top of the file). */
#define ME_UNLOCK_1  0x5Au /* write-protection unlock pair */
#define ME_UNLOCK_2  0xA5u
#define ME_ACCESS_1  0x3Cu /* access-time pair */
#define ME_ACCESS_2  0xC3u
#define ME_MODE_1    0x69u /* mode-entry pair */
#define ME_MODE_2    0x96u
#define ME_ACCESS_TIME_WORD 0x0000A513u /* the same on entry and exit */
#define ME_WDT_STOP  0x5A69C300u
#define ME_SCU0_KEY  0xA507u
#define ME_SCU1_KEY  0x8E1Cu

/* Status reads a busy wait makes before it gives up and fails the entry. The host's own
 * time-out (10 s) bounds a real erase anyway; this only keeps a hung controller from holding
 * the core for ever. */
#define ME_BUSY_POLL_LIMIT 0x00100000u

#endif
