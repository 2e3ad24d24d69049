// The clock of the TQ6B50x design (TQ6B50x, TQ6B40x, TQ6E55x; the TQ6N families TQ6N50x,
// TQ6N60x, TQ6N65x and TQ6W90x run the same clock with their own texts, frequencies and
// tables): the "Clock" settings block with its descriptor and SystemClock_Config tables, the
// computation of the oscillator and bus clocks, the clock check, the clock page and the clock
// configurator.
//
// A family that runs it derives from ClockTq6b50 (its description of the clock and the
// frequencies of the last computation), lists one of the Kind records below for its "Clock"
// blocks and the "Clock" steps in its recompute and check orders, takes kClockTq6b50Page as its
// clock page, answers FamilyFrame::ClockHz with RunningHz and forwards its clock view
// operations to the functions at the end.
#pragma once

#include <optional>

#include "frame/FamilyFrame.h"

class IClockView;
class IDrawContext;
class PropertyGrid;

// Oscillator frequencies in Hz.
struct Oscillators {
    double hirc = 0;
    double xmosc = 0;
    double xsosc = 0;
    double wdtrc = 0;
};

// What the drawings and the reading of the clock view differ in.
struct ClockTq6b50ViewStyle {
    const char* hircNote;                   // under "HIRC" in its box
    const char* hircLabel;                  // the third input of the CLKO selector
    const char* wdtrcNote = "(40kHz)";      // under "WDTRC" in its box
    const char* wdtrcLabel = "WDTRC (40kHz)";  // the second input of the CLKO selector
    bool nominalXmosc = false;              // the XMOSC box shows the crystal setting, also while it is off
    const char* clkoFormat = "CLKO=%2.3lf%cHz";  // the CLKO frequency
    bool offClearsClkoDivider = false;      // "OFF" of the CLKO divider also puts CLKODIV to 1/1
};

// What a family gives the clock beyond its tables.
struct ClockTq6b50Desc {
    Oscillators nominal;        // HIRC is also every bus clock before the first computation
    const char* pinMessages[4]; // the check's texts for XIN, XOUT, SXIN and SXOUT
    const char* pinEntry = "GPIO-F";  // the port entry the check blames for a missing crystal pin
    const ClockTq6b50ViewStyle* view = nullptr;  // nullptr: the view draws nothing
};

class ClockTq6b50 {
public:
    explicit ClockTq6b50(const ClockTq6b50Desc& desc);
    virtual ~ClockTq6b50() = default;

    const ClockTq6b50Desc& ClockDesc() const { return clockDesc_; }

    Oscillators nominal;  // XMOSC follows the XTAL setting at every computation
    Oscillators current;  // 0 while an oscillator is disabled
    double mclkHz = 0;
    double hclkHz = 0;
    double pclkHz = 0;

    double MclkHz() const { return mclkHz; }
    double HclkHz() const { return hclkHz; }
    double PclkHz() const { return pclkHz; }
    // Mclk, Hclk, Pclk; the oscillators as running: Hsi HIRC, Hse XMOSC, Lse XSOSC, Lsi WDTRC;
    // 0 for any other name.
    double RunningHz(ClockRef clock) const;

    // The frequencies by the places the families' constructions give them: 1 to 4 the nominal
    // HIRC, XMOSC, XSOSC and WDTRC, 7 to 10 their current values, 12 MCLK, 13 HCLK, 14 PCLK;
    // 0 at any other place.
    double SlotHz(int place) const;

private:
    const ClockTq6b50Desc& clockDesc_;
};

// The steps of the kind: the defaults of a "Clock" block (MCLKSEL HIRC, XTAL 8 MHz, at their
// places in the TQ6B50x table, which every variant keeps), the check and the computation.
void ResetClockTq6b50(RegImage& block, int instance);
bool CheckClockTq6b50(FamilyFrame& family, const BlockSpec& blocks);
void DeriveClockTq6b50(FamilyFrame& family, const BlockSpec& blocks);

// The record of a variant: its descriptor and SystemClock_Config tables with the kind's steps.
constexpr Kind ClockTq6b50Kind(const PropDesc* fields, const CodeLine* code)
{
    return Kind{.fields = fields, .reset = ResetClockTq6b50, .check = CheckClockTq6b50, .derive = DeriveClockTq6b50,
                .body = code};
}

// TQ6B50x and TQ6B40x; TQ6E55x with the 32 MHz texts of HIRCSEL; TQ6N50x, TQ6N60x and TQ6N65x;
// TQ6W90x.
extern const Kind kClockTq6b50;
extern const Kind kClockTq6e55;
extern const Kind kClockTq6n;
extern const Kind kClockTq6w90;

// The page of the entry "Clock": the field engine over the "Clock" block and its kind's table.
bool BuildClockTq6b50Page(FamilyFrame& family, PropertyGrid* grid, int index);
bool ChangeClockTq6b50Page(FamilyFrame& family, const PageEdit& edit, int index);
bool RefreshClockTq6b50Page(FamilyFrame& family, PropertyGrid* grid, int index);
const PropDesc* ClockTq6b50PageFields(FamilyFrame& family, int index);
// The crystal typed into "XTAL(MHz)" (not typed while it is the default 8 MHz), and the frequency
// the clock counts for it.
std::optional<Asked> AskedXtalMhz(const ItemPlace& place);
std::optional<double> XtalMhz(const ItemPlace& place);
// What the page's items take beyond their rows: the crystal is a frequency of 4 to 16 MHz.
inline constexpr ItemSpec kClockTq6b50Items[] = {
    {.group = "External Oscillator", .item = "XTAL(MHz)", .takes = InUnit(NumberFrom(4, 16), "MHz"),
     .quantity = Quantity::Frequency, .asked = AskedXtalMhz, .codeGets = XtalMhz},
};
inline constexpr FamilyPage kClockTq6b50Page{.build = BuildClockTq6b50Page, .change = ChangeClockTq6b50Page,
                                             .refresh = RefreshClockTq6b50Page, .items = kClockTq6b50Items,
                                             .fields = ClockTq6b50PageFields};

// Generation step: the call in Init.c, then SystemClock_Config from the kind's code table.
void SystemClockTq6b50(FamilyFrame& family);

// The clock configurator: the family's CreateClockControls, ModelToClockDlg, ClockDlgToModel
// (which only reads the controls into the block; the shell reruns the page) and DrawClockTree.
void CreateClockTq6b50Controls(FamilyFrame& family, IClockView* view);
void ClockTq6b50ToView(FamilyFrame& family, IClockView* view);
void ClockTq6b50FromView(FamilyFrame& family, IClockView* view);
void DrawClockTq6b50(FamilyFrame& family, IClockView* view, IDrawContext* dc);
