/* Image table of FlashTQ6E55x_DataFlash: TQ6E55x data flash through the IAR loader, whose
 * flash buffer spans 0x20000400..0x20000B94. */
#define KR_BYTE_ACCESS 0
