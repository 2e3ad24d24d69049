/* CRC/checksum unit of the TQ6N60x: the control register values Init_CRC combines. */
#ifndef HAL_CRC_H
#define HAL_CRC_H

#include "hal_def.h"

/* Gives control-register options as values already shifted into place, to be ORed with one choice
   per group. INSIZE_8Bit | POLYS_CRC32 | FIRSTBS_lsbFirst, for example, is 0x8000 + 0x18 + 0x2 =
   0x801A. */
#define INSIZE_32Bit (0u << 14)
#define INSIZE_16Bit (1u << 14)
#define INSIZE_8Bit (2u << 14)
#define INCOMP_Disable (0u << 10)
#define INCOMP_Enable (1u << 10)
#define MODS_UserMode (0u << 7)
#define MODS_AutoMode (1u << 7)
#define RLTCLR_NoEffect (0u << 6)
#define RLTCLR_Init (1u << 6)
#define MDSEL_CRC (0u << 5)
#define MDSEL_Checksum (1u << 5)
/* Choose exactly one: POLYS_CRC16 | POLYS_CRC8 is 0x08 | 0x10 = 0x18, which equals POLYS_CRC32. */
#define POLYS_CRC16_CCITT (0u << 3)
#define POLYS_CRC16 (1u << 3)
#define POLYS_CRC8 (2u << 3)
#define POLYS_CRC32 (3u << 3)
#define SARINC_Disable (0u << 2)
#define SARINC_Enable (1u << 2)
#define FIRSTBS_msbFirst (0u << 1)
#define FIRSTBS_lsbFirst (1u << 1)

#endif
