/* Image table of TQ6B754-flashloader: TQ6B754 code flash. The name says 128KB while the size
 * is 64 KB; both are kept as the device table gives them, and the 64 KB size bounds every
 * address the image accepts. */
#define FLM_DEV_NAME  "TQ6B754 128KB (01)"
#define FLM_DEV_ADR   0x00000000u
#define FLM_DEV_SIZE  0x00010000u
#define FLM_PAGE_SIZE 0x200u
#define FLM_TO_PROG   10000u
#define FLM_TO_ERASE  10000u

#define ME_DEVICE_BYTES FLM_DEV_SIZE
#define ME_IAR_SEQUENCE 0
