/* What the TQ8B85x image tables share: the record's time-outs and the controller family
 * (busy bits 4 and 5, code flash below 0xC0000, ECC mode saved in PrgData, extra areas). */
#define FLM_TO_PROG  1000u
#define FLM_TO_ERASE 3000u

#define CR_TQ8B85X 1
