/* Image table of TQ6N60x_series_FLASH: TQ6N60x code flash; its chip erase also clears a
 * protected device's data flash. */
#define FLM_DEV_NAME  "TQ6N60x for Flash"
#define FLM_DEV_ADR   0x00000000u
#define FLM_DEV_SIZE  0x00020000u
#define FLM_PAGE_SIZE 0x100u
#define FLM_TO_PROG   100u
#define FLM_TO_ERASE  100u

#define KR_ENABLE_BITS              (KR_PER_CODE_FLASH | KR_PER_DATA_FLASH)
#define KR_FILL_WORDS               64u
#define KR_BYTE_ACCESS              0
#define KR_CHIP_ERASE_CHECKS_CONFIG 1
