// Tq6b50Family: the frame of TQ6B50x, its subclass TQ6B40x and its twin TQ6E55x. It keeps
// their oscillator and bus clocks and the clock settings block, runs the clock page, the clock
// computation and check, the clock configurator, SystemClock_Config, Init_GPIO and the define
// list, and answers the kinds' clock queries from its oscillator and bus clocks. A family class is its frame description and a Tq6b50FamilyDesc for what these
// families differ in.
#pragma once

#include <cstdint>
#include <string>

#include "frame/FamilyFrame.h"

class PropertyGrid;

// What the clock drawings and the reading of the clock view differ in.
struct Tq6b50ClockViewStyle {
    const char* hircNote;        // under "HIRC" in its box
    const char* hircLabel;       // the third input of the CLKO selector
    bool nominalXmosc;           // the XMOSC box shows the crystal setting, also while it is off
    const char* clkoFormat;      // the CLKO frequency
    bool offClearsClkoDivider;   // "OFF" of the CLKO divider also puts CLKODIV to 1/1
};

// What the families of this frame differ in beyond their frame description.
struct Tq6b50FamilyDesc {
    double nominalHircHz;            // also every bus clock before the first computation
    const PropDesc* clockFields;
    const CodeLine* clockCode;
    const char* clockPinMessages[4];  // the clock check's texts for XIN, XOUT, SXIN and SXOUT
    const AltFuncEntry* const* altFuncLists;  // ports A to F
    const char* secondAfsrFamily;     // AFSR2 lines only for this family name; nullptr: for every one
    const char* interruptPorts;       // the ports whose pin interrupts Init_GPIO sets up, in order
    const char* levelBothControl;     // control text of a level trigger on both levels
    const char* eintConfigFormat;     // the configuration line of a pin interrupt
    const Tq6b50ClockViewStyle* clockView;
    // Further spellings of alternate functions, ports A to F, read as well as altFuncLists
    // (a pin's function matches in one of them at most); nullptr: none.
    const AltFuncEntry* const* altFuncAliases = nullptr;
};

// Oscillator frequencies in Hz.
struct Oscillators {
    double hirc = 0;
    double xmosc = 0;
    double xsosc = 0;
    double wdtrc = 0;
};

class Tq6b50Family : public FamilyFrame {
public:
    Tq6b50Family(const FamilyDesc& frame, const Tq6b50FamilyDesc& desc);

    const Tq6b50FamilyDesc& Tq6b50Desc() const { return desc_; }

    // ---- State ----------------------------------------------------------------------------
    std::string classDefines;  // head of the define list; empty in these families
    Oscillators nominal;       // XMOSC follows the XTAL setting at every computation
    Oscillators current;       // 0 while an oscillator is disabled
    double mclkHz = 0;
    double hclkHz = 0;
    double pclkHz = 0;
    RegImage& ClockBlock();
    const RegImage& ClockBlock() const;

    double MclkHz() const { return mclkHz; }
    double HclkHz() const { return hclkHz; }
    double PclkHz() const { return pclkHz; }
    // Mclk, Hclk, Pclk; the oscillators as running: Hsi HIRC, Hse XMOSC, Lse XSOSC, Lsi WDTRC.
    double ClockHz(ClockRef clock) const override;

    // ---- Clock view -------------------------------------------------------------------------
    void CreateClockControls(IClockView* view) override;
    void ModelToClockDlg(IClockView* view) override;
    void ClockDlgToModel(IClockView* view) override;
    void DrawClockTree(IClockView* view, IDrawContext* dc) override;

    // ---- Operations -----------------------------------------------------------------------
    // Zeroes every block, applies the kinds' defaults, then MCLKSEL HIRC and XTAL 8 MHz.
    void ResetDefaults() override;
    void CalcClockTree();
    bool OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value, int choice,
                            int n = 0);
    void SetClockDouble(double value, int id);
    bool CheckClock();
    void AddOptionDefines(int n = 0);
    std::uint64_t AltFuncMap(int port) const;
    void GenInitGpio();
    // The Init.c lines and SystemClock_Config.
    void GenSystemClock();

    // Steps and pages the descriptions of these families share.
    static bool CalcClockStep(FamilyFrame& family);
    static bool CheckClockStep(FamilyFrame& family);
    static bool OptionDefinesStep(FamilyFrame& family);
    static void InitGpioStep(FamilyFrame& family);
    static void SystemClockStep(FamilyFrame& family);
    static bool BuildClockPage(FamilyFrame& family, PropertyGrid* grid, int index);
    static bool ChangeClockPage(FamilyFrame& family, const PageEdit& edit, int index);
    static bool RefreshClockPage(FamilyFrame& family, PropertyGrid* grid, int index);

private:
    struct EintState {
        unsigned usedVectors = 0;  // bit j: vector EINTj configured
        bool headerWritten = false;
    };
    void WritePortRegisters(char letter, int port, bool secondAfsr);
    void WritePortInterrupts(char letter, EintState& state);

    const Tq6b50FamilyDesc& desc_;
};

inline constexpr FamilyPage kTq6b50ClockPage{Tq6b50Family::BuildClockPage, Tq6b50Family::ChangeClockPage,
                                             Tq6b50Family::RefreshClockPage};
