// Tq6nFamily: the frame of the four families of the TQ6N design (CDev_TQ6N50x, CDev_TQ6N60x,
// CDev_TQ6N65x, CDev_TQ6W90x). They differ in their peripheral lists, settings blocks, record
// keys and kinds, which each class gives as its description; this frame holds what they share
// beyond the clock frame (kinds/clock_tq6b50/ClockTq6b50Family: the clock and its view, Init_GPIO):
// the GPIO port pages, the per-pin capabilities and the settings-block records of the project
// data file. The TQ6N kinds ask it for their clocks.
#pragma once

#include <cstdio>
#include <span>

#include "kinds/clock_tq6b50/ClockTq6b50Family.h"

class PropertyGrid;

// Places of the clock frequencies (Hz) in clockHz: the four oscillators as nominal and as
// current values, then the three system clocks. The places between them are unused.
enum Tq6nClock : int {
    kHircNominal = 1, kXmoscNominal = 2, kXsoscNominal = 3, kWdtrcNominal = 4,
    kHircFreq = 7, kXmoscFreq = 8, kXsoscFreq = 9, kWdtrcFreq = 10,
    kMclkFreq = 12, kHclkFreq = 13, kPclkFreq = 14,
    kTq6nClockCount = 15,
};

// One settings-block record group of the project data file: the blocks of `blocks` from
// instance `first` to `last`, under the key of their BlockSpec.
struct Tq6nRecord {
    const char* blocks;
    int first;
    int last;
};

// What a TQ6N class gives beyond its frame description.
struct Tq6nDesc {
    ClockTq6b50Desc clock;                // nominal oscillators, the check's texts, the view's labels
    PortInitDesc gpio;                    // Init_GPIO and the alternate-function maps
    std::span<const Tq6nRecord> records;  // in the order of the project data file
};

class Tq6nFamily : public ClockTq6b50Family {
public:
    Tq6nFamily(const FamilyDesc& frame, const Tq6nDesc& desc);

    const Tq6nDesc& tq6n() const { return desc_; }

    // Port pins offer every mode and start as inputs.
    void InitPinCaps(int pin) override;

    // ---- Pages and records the four descriptions share (kTq6n* below) ---------------------
    static bool BuildPortPage(FamilyFrame& family, PropertyGrid* grid, int port);
    static bool ChangePortPage(FamilyFrame& family, const PageEdit& edit, int port);
    static bool SaveBlockRecords(FamilyFrame& family, std::FILE* file);
    static bool LoadBlockRecords(FamilyFrame& family, std::FILE* file);

private:
    const Tq6nDesc& desc_;
};

// The GPIO page pair with the interrupt-line item; the refresh is the base RefreshPinGrid.
inline constexpr FamilyPage kTq6nPortPage{.build = Tq6nFamily::BuildPortPage, .change = Tq6nFamily::ChangePortPage};

// The project data file: the base records, then the settings blocks in the class's record order.
inline constexpr RecordStep kTq6nRecords[] = {
    kProjectPathsRecord, kPeriEnablesRecord, kPinLinesRecord,
    {Tq6nFamily::SaveBlockRecords, Tq6nFamily::LoadBlockRecords},
};

// The clock of a TQ6N class: its HIRC and WDTRC (an 8 MHz crystal and a 32.768 kHz sub-crystal in
// every class), the check's texts, which name port F in every class, the port entry the check
// blames (the port of the crystal pins in the class's maps) and the view's labels.
constexpr ClockTq6b50Desc Tq6nClockDesc(double hircHz, double wdtrcHz, const char* pinEntry,
                                        const ClockTq6b50ViewStyle* view)
{
    return {.nominal = {.hirc = hircHz, .xmosc = 8000000.0, .xsosc = 32768.0, .wdtrc = wdtrcHz},
            .pinMessages = {"Clock : Select XIN(PF1) port", "Clock : Select XOUT(PF0) port",
                            "Clock : Select SXIN(PF2) port", "Clock : Select SXOUT(PF3) port"},
            .pinEntry = pinEntry,
            .view = view};
}

// The clock view of a TQ6N class: its oscillators' labels; the crystal's setting in its box, also
// while it is off, and "CLKO (...)" under the clock output.
constexpr ClockTq6b50ViewStyle Tq6nClockView(const char* hircNote, const char* hircLabel, const char* wdtrcNote,
                                             const char* wdtrcLabel)
{
    return {.hircNote = hircNote, .hircLabel = hircLabel, .wdtrcNote = wdtrcNote, .wdtrcLabel = wdtrcLabel,
            .nominalXmosc = true, .clkoFormat = "CLKO (%2.3lf%cHz)"};
}

// TQ6N50x, TQ6N60x, TQ6N65x: HIRC 32 MHz, WDTRC 32 kHz, the crystal pins on port E.
inline constexpr ClockTq6b50ViewStyle kTq6nClockView =
    Tq6nClockView("(32MHz)", "HIRC (32MHz)", "(32kHz)", "WDTRC (32kHz)");
inline constexpr ClockTq6b50Desc kTq6nClockDesc = Tq6nClockDesc(32000000.0, 32000.0, "GPIO-E", &kTq6nClockView);

// Init_GPIO of TQ6N50x, TQ6N60x and TQ6N65x: an empty line after the port blocks, pin interrupts
// looked for on the ports A to P, a blank inside the configuration call; TQ6N65x writes AFSR1
// only.
constexpr PortInitDesc Tq6nPortInitDesc(const AltFuncEntry* const* altFuncLists, bool secondAfsr = true)
{
    return {.altFuncLists = altFuncLists,
            .secondAfsr = secondAfsr,
            .blankAfterPorts = true,
            .interruptPorts = "ABCDEFGHIJKLMNOP",
            .eintConfigFormat = "HAL_INT_EIntCfg( EINT%d, CONFx_P%c, %d);"};
}
