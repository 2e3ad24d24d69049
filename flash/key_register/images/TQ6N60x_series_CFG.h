/* Image table of TQ6N60x_series_CFG: TQ6N60x configuration area. */
#include "ConfigAreaTable.h"

#define FLM_DEV_NAME      "TQ6N60x for CFG"
#define FLM_PAGE_SIZE     0x100u
#define KR_FILL_WORDS     64u
#define KR_BYTE_ACCESS    0
#define KR_TRIM_ROM_ENTRY 0x1800001C
#define KR_VERIFY_RELOAD  1
