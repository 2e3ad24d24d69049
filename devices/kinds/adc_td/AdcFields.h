// Ids of the fields of the ADC tables of the table-driven families. The TQ4D35x page numbers its
// rows its own way; the TQ4D25x, TQ4D20x and CDev_TQ8D406 pages share one numbering.
#pragma once

namespace adc_td {

namespace tq4d35 {
enum FieldId {
    kAdmod = 1, kSeqcnt = 2, kArst = 3, kExtadcrqen = 4, kDmaen = 5, kDmach = 6, kIrqPriority = 7,
    kItrgsrc = 8, kIcst = 9, kIchsel = 10, kItrgsel = 11, kIextadcrqen = 12,
    kClkdiv = 13,
    kSeq0ch = 14,   // SEQ0CH .. SEQ7CH: 14 .. 21
    kTrgsel = 22,
    kSeqtrg0 = 23,  // SEQTRG0 .. SEQTRG7: 23 .. 30
    kSt0ch = 31,    // ST0CH .. ST7CH: 31 .. 38
    kEocie = 39, kIocie = 40, kEosie = 41, kTrgie = 42, kDmaie = 43,
};
}  // namespace tq4d35

enum FieldId {
    kAdmod = 1, kStsel = 2, kTrgsel = 3, kSeqcnt = 4, kArst = 5,
    kDmaen = 6, kDmaMode = 6,  // TQ4D: DMA on/off; CDev_TQ8D406: off or the channel
    kTrginfo = 7, kChinfo = 8, kDmach = 9, kIrqPriority = 10,
    kClkinvt = 11, kExtclk = 12,
    kAdcpd = 13, kExtClockMccr = 13,  // TQ4D: power-down; CDev_TQ8D406: its MCCR clock
    kClkdiv = 14, kAdcclksel = 15, kAdcclkdiv = 16,
    kSeq0ch = 21,        // SEQ0CH .. SEQ7CH: 21 .. 28
    kSeqtrg0 = 31,       // SEQTRG0 .. SEQTRG7: 31 .. 38
    kSeqtrgMpwm0 = 131,  // the hidden rows of the same bits with the MPWM trigger names: 131 .. 138
    kEocie = 41, kEosie = 42, kTrgie = 43, kDmaie = 44, kIntrPriority = 45,
};

}  // namespace adc_td
