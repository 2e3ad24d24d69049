/* Key-register flash controller: register map and guard values, shared by the target images
 * and the host simulator. Plain C so both sides include the same file.
 *
 * The guard values below are placeholders of our own. Real silicon needs the maker's values
 * for every key, park value, address word and marker; nothing else in the images depends on
 * the particular numbers. */
#ifndef KEY_REGISTER_CONSTS_H
#define KEY_REGISTER_CONSTS_H

/* Watchdog. */
#define KR_WDT_CTRL          0x40001A04u
#define KR_WDT_DATA          0x40001A08u
#define KR_WDT_COUNTER       0x40001A0Cu
#define KR_WDT_WINDOW        0x40001A10u
#define KR_WDT_COUNTER_CLEAR 0x40001A14u
#define KR_WDT_DATA_VALUE    0x007FFFFFu
#define KR_WDT_WINDOW_VALUE  0x00FFFFFFu

/* System control. */
#define KR_SCU_REG0          0x40001800u
#define KR_SCU_REG1          0x40001804u
#define KR_SCU_PER_ENABLE    0x40001824u
#define KR_SCU_REG1_BIT      0x00000004u
#define KR_PER_CODE_FLASH    (1u << 19)
#define KR_PER_DATA_FLASH    (1u << 30)
/* Byte view of the enable register used by the byte-access images: bit 3 of byte 2 is bit 19. */
#define KR_SCU_PER_ENABLE_B2 0x40001826u
#define KR_PER_CODE_FLASH_B2 0x08u

/* Flash controllers: code flash and data flash share one register layout. */
#define KR_CF_BASE           0x40001B00u
#define KR_CF_BUFFER         0x40001C00u
#define KR_CF_BUFFER_WORDS   64u
#define KR_DF_BASE           0x40001D00u
#define KR_DF_BUFFER         0x40001E00u
#define KR_DF_BUFFER_WORDS   8u
#define KR_ADDR_OFS          0x00u
#define KR_KEY1_OFS          0x04u
#define KR_KEY2_OFS          0x08u
#define KR_CMD_OFS           0x0Cu
#define KR_MASS_KEY_OFS      0x10u
#define KR_STATUS_OFS        0x14u
#define KR_CMD_BUSY          0x80u
#define KR_STATUS_ERROR      0x01u
#define KR_CF_STATUS_CLEAR   3u
#define KR_DF_STATUS_CLEAR   1u

/* Command word: key in bits 16-31, area in bits 8-15, operation in bits 0-7. */
#define KR_AREA_NONE         0x00u
#define KR_AREA_MAIN         0xA4u
#define KR_AREA_CONFIG       0x38u
#define KR_OP_OPEN_BUFFER    0x01u
#define KR_OP_PAGE_ERASE     0x02u
#define KR_OP_PAGE_PROGRAM   0x04u
#define KR_OP_MASS_ERASE     0x08u

/* Address spaces seen by the controllers. */
#define KR_CODE_ALIAS_BIT    0x10000000u
#define KR_CODE_START        0x10000000u
#define KR_CODE_END          0x17FFFFFFu
#define KR_CONFIG_START      0x1FFFF000u
#define KR_CONFIG_END        0x1FFFFFFFu
#define KR_CONFIG_WORD0      0x1FFFF200u
#define KR_DATA_START        0x18800000u
#define KR_DATA_END          0x188FFFFFu
/* Bits 2 and 3 of configuration word 0 are ignored when it is compared with the marker. */
#define KR_CONFIG_IGNORED    0x0000000Cu

/* Guard values (placeholders, see the top of the file). */
#define KR_WDT_SETUP         0x5Cu
#define KR_WDT_RELOAD        0x6Au
#define KR_SCU_KEY0          0xA5C3u
#define KR_SCU_KEY1          0x3CA5u
#define KR_CF_KEY1           0x6B1F42D7u
#define KR_CF_KEY2           0x94E0BD28u
#define KR_DF_KEY1           0x2D7C5A91u
#define KR_DF_KEY2           0xD283A56Eu
#define KR_CF_CMD_KEY        0x5AE1u
#define KR_DF_CMD_KEY        0xA51Eu
#define KR_CF_PARK           0x0FFFFFF0u
#define KR_DF_PARK           0x0FFFFFF4u
#define KR_DF_PARK_OUTSIDE   0x0FFFFFF8u
#define KR_MASS_ERASE_KEY    0xC33C5AA5u
#define KR_CF_MASS_ADDR      0x10000000u
#define KR_DF_MASS_ADDR      0x18800000u
/* Must have bits 2 and 3 set, since those bits are forced to 1 before the comparison. */
#define KR_CONFIG_MARKER     0xA55A0F3Cu

/* Status reads a busy poll makes before it gives up. The host's own time-out (100 ms) is
 * normally reached first; the bound only makes sure an entry cannot spin for ever. */
#define KR_BUSY_POLL_LIMIT   0x00100000u

#endif
