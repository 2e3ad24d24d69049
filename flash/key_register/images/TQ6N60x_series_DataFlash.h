/* Image table of TQ6N60x_series_DataFlash: TQ6N60x data flash. */
#define FLM_DEV_NAME  "TQ6N60x for Data Flash"
#define FLM_DEV_ADR   0x18800000u
#define FLM_DEV_SIZE  0x00001000u
#define FLM_PAGE_SIZE 0x20u
#define FLM_TO_PROG   100u
#define FLM_TO_ERASE  100u

#define KR_BYTE_ACCESS 0
