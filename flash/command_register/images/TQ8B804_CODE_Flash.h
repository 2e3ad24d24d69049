/* Image table of TQ8B804_CODE_Flash: TQ8B804 code flash. */
#include "Tq8b80xTable.h"

#define FLM_DEV_NAME  "TQ8B804 CODE Flash"
#define FLM_DEV_ADR   0x00000000u
#define FLM_DEV_SIZE  0x00020000u
#define FLM_PAGE_SIZE 0x400u

#define CR_CHIP_ERASE_SEL CR_SEL_CODE
#define CR_AREA_MASK_WORD CR_MASK_TQ8B804_CODE
