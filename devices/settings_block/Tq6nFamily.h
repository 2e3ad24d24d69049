// Tq6nFamily: the frame of the four families of the TQ6N design (CDev_TQ6N50x, CDev_TQ6N60x,
// CDev_TQ6N65x, CDev_TQ6W90x). They differ in their peripheral lists, settings blocks, record
// keys and kinds, which each class gives as its description; this frame holds what they share:
// the clock frequencies, the class define text, the GPIO port pages, the per-pin capabilities,
// the define list from the OPTION block, the head of SystemClock_Config and the settings-block
// records of the project data file. The TQ6N kinds ask it for their clocks.
#pragma once

#include <cstdio>
#include <span>
#include <string>

#include "frame/FamilyFrame.h"

class PropertyGrid;

// Places of the clock frequencies (Hz) in Tq6nFamily::clockHz: the four oscillators as nominal
// and as current values, then the three system clocks. The places between them are unused.
enum Tq6nClock : int {
    kHircNominal = 1, kXmoscNominal = 2, kXsoscNominal = 3, kWdtrcNominal = 4,
    kHircFreq = 7, kXmoscFreq = 8, kXsoscFreq = 9, kWdtrcFreq = 10,
    kMclkFreq = 12, kHclkFreq = 13, kPclkFreq = 14,
    kTq6nClockCount = 15,
};

// Nominal oscillator frequencies of a new object; the current values start equal to them and
// the three system clocks at the internal oscillator's.
struct Tq6nOscillators {
    double hirc;
    double xmosc;
    double xsosc;
    double wdtrc;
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
    Tq6nOscillators oscillators;
    std::span<const Tq6nRecord> records;  // in the order of the project data file
};

class Tq6nFamily : public FamilyFrame {
public:
    Tq6nFamily(const FamilyDesc& frame, const Tq6nDesc& desc);

    const Tq6nDesc& tq6n() const { return desc_; }

    // ---- State ----------------------------------------------------------------------------
    std::string classDefines;  // head of the define list; empty in these families
    double clockHz[kTq6nClockCount] = {};

    // Mclk, Hclk, Pclk and the oscillators as running: Hsi HIRC, Hse XMOSC, Lse XSOSC, Lsi WDTRC.
    double ClockHz(ClockRef clock) const override;

    // ---- Operations -----------------------------------------------------------------------
    // Port pins offer every mode and start as inputs.
    void InitPinCaps(int pin) override;
    // Rebuilds the define list: the class define text, then the code string of every OPTION
    // choice of the block of `instance`, comma-separated.
    void AddOptionDefines(int instance = 0);
    // Writes the head of SystemClock_Config, then the clock kind's code table over clock
    // block `block`; the generated files close the function.
    void GenSystemClockConfig(int block);
    // Init_GPIO from the pins; the TQ6N port-register builders write it, none is written here.
    virtual void GenInitGpio();

    // ---- Steps and pages the four descriptions share (kTq6n* below) ------------------------
    static bool OptionDefinesStep(FamilyFrame& family);
    static void InitGpioStep(FamilyFrame& family);
    // The call of SystemClock_Config in Init.c, then the function itself.
    static void SystemClockStep(FamilyFrame& family);
    static bool BuildPortPage(FamilyFrame& family, PropertyGrid* grid, int port);
    static bool ChangePortPage(FamilyFrame& family, const PageEdit& edit, int port);
    static bool SaveBlockRecords(FamilyFrame& family, std::FILE* file);
    static bool LoadBlockRecords(FamilyFrame& family, std::FILE* file);

private:
    const Tq6nDesc& desc_;
};

// The GPIO page pair with the interrupt-line item; the refresh is the base RefreshPinGrid.
inline constexpr FamilyPage kTq6nPortPage{Tq6nFamily::BuildPortPage, Tq6nFamily::ChangePortPage, nullptr};

// The project data file: the base records, then the settings blocks in the class's record order.
inline constexpr RecordStep kTq6nRecords[] = {
    kProjectPathsRecord, kPeriEnablesRecord, kPinLinesRecord,
    {Tq6nFamily::SaveBlockRecords, Tq6nFamily::LoadBlockRecords},
};

