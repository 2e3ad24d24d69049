/* Image table of TQ6H606_IAR_Flashloader: TQ6H606 code flash through the IAR loader, whose
 * flash buffer spans 0x20000300..0x20003B94. The loader is told no device size; it takes the
 * 64 KB of its FLM twin, so an address past it fails instead of wrapping to the start. */
#define ME_DEVICE_BYTES 0x00010000u
#define ME_IAR_SEQUENCE 1
