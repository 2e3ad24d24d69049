// What the two ADC layouts and the three classes make different, and the generator each runs.
#pragma once

#include <span>

#include "frame/FamilyFrame.h"
#include "kinds/shared_tz/ItemRows.h"

namespace adc_tz {

constexpr int kModeWord = 0, kClockWord = 2;
constexpr int kClockSourceBit = 6;

// An interrupt enable and its name in the code.
struct IrqLine {
    int bit;
    const char* name;
};

struct AdcForm {
    bool burstLayout;                     // TZ73D6136's layout, else the sequence layout
    std::span<const item_rows::Group> page;
    ItemSpecs items;                      // the page's text items, from its rows
    std::span<const std::uint32_t> modeCodes;  // what each "ADC mode" choice stores in bits 4-5
    const char* modeGroup;
    const char* clockGroup;
    int dmaItem;                          // the place of "DMA enable" in modeGroup, "DMA CH." after it; -1: none
    const char* externalClock;            // the clock item in the check's message ("MCCR6")
    // Init_ADC
    bool numbered;                        // "Init_ADC%d", "AD%d", "ADC%d_IRQn"; else without the number
    const char* prefix;                   // of the driver calls ("HAL_")
    const char* samplingField;            // the sampling line of the sequence layout
    bool dmaLines;
    int irqWord;
    const char* intConfig;                // the interrupt enable call
    std::span<const IrqLine> irqs;
    const char* handler;
};

// GenInitAdc of one instance.
void GenerateAdc(const AdcForm& form, FamilyFrame& family, const RegImage& block, int instance);

}  // namespace adc_tz
