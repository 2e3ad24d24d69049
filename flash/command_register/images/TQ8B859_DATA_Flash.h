/* Image table of TQ8B859_DATA_Flash: TQ8B859 data flash; its chip erase clears the data flash. */
#include "Tq8b85xTable.h"

#define FLM_DEV_NAME  "TQ8B859 DATA Flash"
#define FLM_DEV_ADR   0x0F000000u
#define FLM_DEV_SIZE  0x00008000u
#define FLM_PAGE_SIZE 0x800u

#define CR_CHIP_ERASE_SEL CR_SEL_DATA
#define CR_AREA_MASK_WORD CR_MASK_TQ8B859_DATA
