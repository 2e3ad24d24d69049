/* Image table of TQ8B804_DATA_Flash: TQ8B804 data flash; it writes no area-mask word, and its
 * chip erase clears the data flash. */
#include "Tq8b80xTable.h"

#define FLM_DEV_NAME  "TQ8B804 DATA Flash"
#define FLM_DEV_ADR   0x0F000000u
#define FLM_DEV_SIZE  0x00008000u
#define FLM_PAGE_SIZE 0x400u

#define CR_CHIP_ERASE_SEL CR_SEL_DATA
