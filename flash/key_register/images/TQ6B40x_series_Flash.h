/* Image table of TQ6B40x_series_Flash: TQ6B40x code flash, byte-wide enable, busy and status
 * accesses. */
#define FLM_DEV_NAME  "TQ6B40x for Flash"
#define FLM_DEV_ADR   0x00000000u
#define FLM_DEV_SIZE  0x00008000u
#define FLM_PAGE_SIZE 0x80u
#define FLM_TO_PROG   100u
#define FLM_TO_ERASE  100u

#define KR_ENABLE_BITS              (KR_PER_CODE_FLASH)
#define KR_FILL_WORDS               32u
#define KR_BYTE_ACCESS              1
#define KR_CHIP_ERASE_CHECKS_CONFIG 0
