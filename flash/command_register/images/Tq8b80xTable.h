/* What the TQ8B80x image tables share: the record's time-outs and the controller family
 * (busy bits 8 and 9, code flash below 0x60000, the short Init and an UnInit that leaves the
 * set-up as it is). */
#define FLM_TO_PROG  1000u
#define FLM_TO_ERASE 3000u

#define CR_TQ8B85X 0
