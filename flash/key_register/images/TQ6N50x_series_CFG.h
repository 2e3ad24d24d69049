/* Image table of TQ6N50x_series_CFG: TQ6N50x configuration area. */
#define FLM_DEV_NAME  "TQ6N50x for CFG"
#define FLM_DEV_ADR   0x1FFFF200u
#define FLM_DEV_SIZE  0x00000600u
#define FLM_PAGE_SIZE 0x80u
#define FLM_TO_PROG   100u
#define FLM_TO_ERASE  100u

#define KR_ENABLE_BITS    KR_PER_CODE_FLASH
#define KR_FILL_WORDS     32u
#define KR_BYTE_ACCESS    0
/* Boot-ROM trim routine; used in assembler text, so no C suffix. */
#define KR_TRIM_ROM_ENTRY 0x1800001C
#define KR_VERIFY_RELOAD  1
