/* Image table of TQ6N50x_series_FLASH: TQ6N50x code flash. */
#define FLM_DEV_NAME  "TQ6N50x for Flash"
#define FLM_DEV_ADR   0x00000000u
#define FLM_DEV_SIZE  0x00010000u
#define FLM_PAGE_SIZE 0x80u
#define FLM_TO_PROG   100u
#define FLM_TO_ERASE  100u

#define KR_ENABLE_BITS              (KR_PER_CODE_FLASH)
/* 32 words of 4 bytes are 128 bytes, equal to the FLM_PAGE_SIZE of 0x80, so change both together. */
#define KR_FILL_WORDS               32u
#define KR_BYTE_ACCESS              0
#define KR_CHIP_ERASE_CHECKS_CONFIG 0
