/* What the configuration-area image tables share: the device record's area and time-outs and
 * the controller enable bit. Each *_CFG.h table includes it and adds its own values; its
 * KR_TRIM_ROM_ENTRY goes into assembler text, so it has no C suffix. */
#define FLM_DEV_ADR   0x1FFFF200u
#define FLM_DEV_SIZE  0x00000600u
#define FLM_TO_PROG   100u
#define FLM_TO_ERASE  100u

#define KR_ENABLE_BITS KR_PER_CODE_FLASH
