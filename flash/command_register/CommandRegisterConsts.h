/* Command-register flash controller: register map, command bits, areas and guard values,
 * shared by the target images and the host simulator. Plain C so both sides include it.
 *
 * The guard values at the end are placeholders of our own. Real silicon needs the maker's
 * access values, extra-area key and area-mask words; nothing else depends on the numbers. */
#ifndef COMMAND_REGISTER_CONSTS_H
#define COMMAND_REGISTER_CONSTS_H

/* System registers. */
#define CR_SYS_REG           0x40000000u /* read as a delay */
#define CR_SYS_ACCESS        0x40000030u /* takes the 8-bit access values */
#define CR_SYS_RUN           0x4000003Cu
#define CR_SYS_SETTING       0x40000050u
#define CR_WDT_CTRL          0x40000408u
#define CR_SYS_RUN_VALUE     3u
#define CR_WDT_STOP          0u

/* Flash controller. */
#define CR_FLASH_CONFIG      0x40000100u
#define CR_CMD               0x40000104u
#define CR_DATA              0x40000108u
#define CR_ADDR              0x40000110u
#define CR_EXTRA_ENABLE      0x40000114u
#define CR_AREA_MASK         0x4000011Cu
#define CR_ECCMR             0x40000160u
#define CR_FLASH_CONFIG_VALUE 0x00000303u
#define CR_CMD_SETUP         0x06000000u /* written once by the TQ8B85x Init */
#define CR_ECCMR_RUN         1u
#define CR_ECCMR_RESET       3u

/* Command register as written: command code, strobes, enable and area selector. */
#define CR_OP_PROGRAM        0x00000001u
#define CR_OP_SECTOR_ERASE   0x00000002u
#define CR_OP_CHIP_ERASE     0x00000004u
#define CR_OP_EXTRA_ERASE    0x00040000u
#define CR_STROBE_START      0x00000080u
#define CR_ENABLE            0x00000800u
#define CR_STROBE_OP         0x00002000u
#define CR_SEL_CODE          0x00004000u
#define CR_SEL_DATA          0x00008000u

/* Command register as read: busy bits of each controller. */
#define CR85_BUSY_CODE       0x00000010u
#define CR85_BUSY_DATA       0x00000020u
#define CR80_BUSY_CODE       0x00000100u
#define CR80_BUSY_DATA       0x00000200u

/* Areas: code flash from 0 up to the family's bound (whatever the part's size), the data-flash
 * window, whose controller decodes only address bits 0-14. */
#define CR85_CODE_END        0x000C0000u
#define CR80_CODE_END        0x00060000u
#define CR_DATA_START        0x0F000000u
#define CR_DATA_END          0x0F008000u
#define CR_DATA_ADDR_BITS    0x00007FFFu
/* The controller's sector-erase step; a 2 KB record sector takes two. */
#define CR_ERASE_STEP        0x00000400u
/* System-register reads that make the delay after the start strobe. */
#define CR_DELAY_READS       10u

/* The two extra areas of the TQ8B85x chip erase: address word and area-mask selector. */
#define CR_EXTRA1_ADDR       0x00200000u
#define CR_EXTRA1_MASK       0x00004000u
#define CR_EXTRA2_ADDR       0x00400000u
#define CR_EXTRA2_MASK       0x80000000u

/* Guard values (placeholders, see the top of the file). */
#define CR_ACCESS_UNLOCK     0x5Au
#define CR_ACCESS_RELOCK     0xA5u
#define CR_ACCESS_CLOSE      0xC3u
#define CR_EXTRA_KEY         0x9Eu
#define CR_EXTRA_ON          ((CR_EXTRA_KEY << 8) | 1u)
#define CR_EXTRA_OFF         (CR_EXTRA_KEY << 8)
#define CR_MASK_TQ8B859_CODE 0x3C0FF00Fu
#define CR_MASK_TQ8B858_CODE 0x3C00FF0Fu
#define CR_MASK_TQ8B859_DATA 0x3CF0000Fu
#define CR_MASK_TQ8B807_CODE 0x5A00003Fu
#define CR_MASK_TQ8B806_CODE 0x5A00000Fu
#define CR_MASK_TQ8B804_CODE 0x5A000003u

/* Command-register reads a busy poll makes before it gives up and returns 1. The host's own
 * time-out is normally reached first. The _polltest builds lower the bound so that the
 * emulator tests reach the time-out path. */
#ifndef CR_BUSY_POLL_LIMIT
#define CR_BUSY_POLL_LIMIT   0x10000000u
#endif
#define CR_POLLTEST_LIMIT    0x00000400u

#endif
