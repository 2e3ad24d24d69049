/* Image table of TQ6W90x_series_CFG: TQ6W90x configuration area. */
#include "ConfigAreaTable.h"

#define FLM_DEV_NAME      "TQ6W90x for CFG"
#define FLM_PAGE_SIZE     0x80u
#define KR_FILL_WORDS     32u
#define KR_BYTE_ACCESS    0
#define KR_TRIM_ROM_ENTRY 0x1800000C
#define KR_VERIFY_RELOAD  1
