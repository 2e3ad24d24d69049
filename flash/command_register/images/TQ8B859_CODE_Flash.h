/* Image table of TQ8B859_CODE_Flash: TQ8B859 code flash. */
#include "Tq8b85xTable.h"

#define FLM_DEV_NAME  "TQ8B859 CODE Flash"
#define FLM_DEV_ADR   0x00000000u
#define FLM_DEV_SIZE  0x000C0000u
#define FLM_PAGE_SIZE 0x800u

#define CR_CHIP_ERASE_SEL CR_SEL_CODE
#define CR_AREA_MASK_WORD CR_MASK_TQ8B859_CODE
