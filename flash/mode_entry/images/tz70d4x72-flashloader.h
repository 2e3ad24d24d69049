/* Image table of tz70d4x72-flashloader: TZ70D4x72 code flash (64 KB, or 32 KB when DEFROMSZ
 * says so). */
#define FLM_DEV_NAME  "TZ70D4x72 64KB (04)IOSC=40MHz,ChipERS=3.0ms,ERS=3.0ms,PGM=3.0ms,PrePGM=3.0ms"
#define FLM_DEV_ADR   0x00000000u
#define FLM_DEV_SIZE  0x00010000u
#define FLM_PAGE_SIZE 0x80u
#define FLM_TO_PROG   10000u
#define FLM_TO_ERASE  10000u
