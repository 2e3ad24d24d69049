// PllFamily: the frame of the PLL clock-tree families (CDev_TQ6B60x, CDev_TQ6B65x, CDev_TQ6B70x).
// It holds their clock tree in plain fields (oscillators, PLL, MCLK, CLKO and the peripheral
// clock selectors of the MCCR registers) and runs what the three share: the Clock page, the clock
// computation with the PLL search, the clock check, the clock lines of the project data file,
// SystemClock_Config in the form of the first two families, the clock configurator, Init_GPIO
// and the define list. What the families differ in is a PllClockDesc (PllClockVariants.h) and a
// PllGpioDesc (PllGpioVariants.h). Their kinds ask it for their clocks.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "DrawContext.h"
#include "PropertyGrid.h"
#include "frame/FamilyFrame.h"

inline constexpr int kMaxPllSelectors = 14;

// The selectors of the PLL clock tree the timers (PCLK too, by their pages' choice), the watchdog
// and the watch timer count with; the same numbers on every PLL family.
inline constexpr int kTimer1nSelector = 1;
inline constexpr int kTimer2nSelector = 2;
inline constexpr int kTimer30Selector = 3;
inline constexpr int kWdtSelector = 4;
inline constexpr int kWtSelector = 5;

// The names the Clock page gives its items and choices.
struct PllPageTexts {
    const char* hsiItem;            // "HSI(32MHz)"
    const char* pllInputItem;       // "PLL input"
    const char* pllInItem;          // "input (MHz)"
    const char* pllOutItem;         // "ouput (MHz)"
    const char* mclkInputItem;      // "MCLK input"
    const char* selectorInputItem;  // "input"
    const char* const* pllInputs;   // the nine PLL input choices
    const char* const* mclkInputs;  // the eight MCLK source choices
    const char* const* sources;     // the six selector sources
};

// SystemClock_Config in the form of CDev_TQ6B60x and CDev_TQ6B65x.
struct PllSystemClockStyle {
    // LSI, SubOSC, HSI, MainOSC: the enable line and the monitoring line (nullptr: none).
    const char* oscillatorLines[4][2];
    bool blankLines;              // the empty lines after the oscillators, the PLL divider, the PLL and MCLK
    const char* lockLoopEnd;
    int sourceCode[6];            // register code of the selector sources
    const char* clkoLine;
    bool clkoByEnable;            // the CLKO line names ENABLE or DISABLE by clkoEnable
    int mccrRegisters;            // MCCR1 up to this one
};

// The clock configurator of one family: what its controls and drawing differ in.
struct PllViewStyle {
    const char* const* pllInputChoices;  // combo box 2005
    Rect pllOutRect;                     // edit 2006
    const char* pllOutText;
    const char* hsiNote;                 // under the HSI box
    const char* mclkFormat;
    const char* pclkFormat;
    const char* clkoFormat;
    double redBelowHz;                   // the output texts are red below this or above 48 MHz
    double shownUnitHz = 1.0;            // the view's shown frequencies count in this unit
};

// What a choice read from the project data file that lies outside its list becomes.
enum class PllStoredChoice {
    HeldToList,  // the nearest entry of its list
    KeptAsRead,  // kept; the clock computation takes it for no clock, the page and view show none
};

// What a clock line of the project data file with fewer numbers than it should hold does.
enum class PllShortLine {
    Ignored,       // the line changes nothing
    ZeroFilled,    // the numbers missing at its end store 0
    KeepsTheRest,  // the fields of the numbers missing at its end keep their values
};

struct PllClockDesc {
    int selectors;                    // at most kMaxPllSelectors
    const char* const* selectorNames; // "NC": no page group
    double hsiHz;
    const char* pllInputMessage;      // shown when HSI undivided would feed an MCLK from the PLL output
    PllPageTexts page;
    const PllSystemClockStyle* systemClock;  // nullptr: the family writes its own
    const PllViewStyle* view;
    PllShortLine shortClockLine;         // the 'c' line
    PllShortLine shortSelectorLine;      // the '-' line
    // The PLL input, the MCLK select and the selector sources of the file.
    PllStoredChoice storedChoices = PllStoredChoice::HeldToList;
};

// What a family's Init_GPIO differs in.
struct PllGpioDesc {
    const AltFuncEntry* const* altFuncLists;  // ports A to F
    bool secondAfsr;                          // an AFSR2 line (pins 8-15) after AFSR1
    bool pcuKeyLines;                         // the SEG and COM masks behind PCU->KEYR after every port
    const char* getStatus;                    // the handlers' status call ("GPIO_GetIntStatus")
    const char* clearStatus;                  // and the call that clears it
    const char* const* handlerPorts;          // ports A to F as the handlers name them
};

class PllFamily : public FamilyFrame {
public:
    // A family without a PllGpioDesc writes no Init_GPIO.
    PllFamily(const FamilyDesc& frame, const PllClockDesc& clock, const PllGpioDesc* gpio = nullptr);

    const PllClockDesc& ClockDesc() const { return clock_; }
    // The number of selectors, as many as the fields hold at the most.
    int Selectors() const { return std::min(clock_.selectors, kMaxPllSelectors); }

    // oscEnable bits.
    enum OscBit : int {
        kLsiOn = 1 << 0,
        kSubOscOn = 1 << 1,
        kHsiOn = 1 << 2,
        kMainOscOn = 1 << 3,
        kPllOn = 1 << 4,
    };

    // The greatest uint32 up to a frequency or count, 0 for one that is not a positive number.
    static std::uint32_t Trunc32(double value);

    // The PLL output's range, and the first PLL input from XIN (HSI undivided to HSI / 32 before).
    static constexpr double kPllMinOutHz = 8000000.0;
    static constexpr double kPllMaxOutHz = 48000000.0;
    static constexpr int kFirstXinInput = 6;
    // The largest PLL output a request may ask for, in MHz: far past what the PLL makes, so that
    // a request beyond its range is held and told, and its Hz stay finite as the project file
    // keeps them.
    static constexpr double kMaxPllRequestMhz = 1000.0;

    // ---- Clock fields -------------------------------------------------------------------------
    int oscEnable = 0;
    double xinHz = 0;
    int pllInSel = 0;
    double pllInHz = 0;
    double pllOutHz = 0;       // the realised output (as typed until the next search)
    // The output asked for, kept apart from the realised one so that every search starts from
    // what was typed; and what the last search left in pllOutHz, against which a value written
    // there since (a project file, a caller) is taken as the request.
    double pllOutRequestHz = 0;
    double pllOutFittedHz = 0;
    // The request the next search starts from.
    double PllOutRequest() const { return pllOutHz != pllOutFittedHz ? pllOutHz : pllOutRequestHz; }
    // A request the PLL could not make that the user was told of, so that it is told once.
    double unreachedToldHz = 0;
    std::uint32_t pllCon = 0;
    int mclkSel = 0;
    double mclkHz = 0;         // also the peripheral clock PCLK
    int clkoEnable = 0;
    int clkoDiv = 0;
    double clkoHz = 0;
    std::array<int, kMaxPllSelectors> mccrSrc{};
    std::array<int, kMaxPllSelectors> mccrDiv{};
    std::array<double, kMaxPllSelectors> mccrHz{};

    // The clock settings outside the blocks, kept and put back while settings are tried.
    auto OwnMembers() { return std::tie(oscEnable, xinHz, pllInSel, pllInHz, pllOutHz, pllOutRequestHz, pllOutFittedHz, unreachedToldHz, pllCon, mclkSel, mclkHz, clkoEnable, clkoDiv, clkoHz, mccrSrc, mccrDiv, mccrHz); }
    std::any OwnSettings() const override { return KeepMembers(const_cast<PllFamily*>(this)->OwnMembers()); }
    void SetOwnSettings(const std::any& kept) override { PutBackMembers(OwnMembers(), kept); }
    // The clock fields and the blocks of a new project.
    void ResetDefaults() override;

    // ---- Clock tree ---------------------------------------------------------------------------
    // Every clock field 0, then LSI alone, XIN 8 MHz, selectors from LSI undivided.
    void ResetClock();
    // The frequencies, the PLL input rule, the PLL search, MCLK, CLKO and the selectors; an open
    // clock view is repainted and set from the fields.
    void CalcClockTree();
    // The PLL search on pllInHz and the request, held to the PLL's range: pllCon and the
    // realised pllOutHz, both 0 without a setting (the request stays); whether one was found.
    bool CalcPllParameters();
    // Why the PLL cannot make `requestHz` (as asked) from the selected input, and which input to
    // choose.
    std::string UnreachedPllMessage(double requestHz) const;
    // Oscillator pins and a zero MCLK; the "Clock" entry's blame. FALSE when it logged. A PLL
    // output typed that the PLL does not make is told by the frame from the page's declaration.
    bool CheckClock();
    virtual void GenSystemClockConfig();

    // Oscillator outputs, 0 while off.
    double LsiHz() const;
    double SubOscHz() const;
    double HsiHz() const;
    double XinHz() const;
    // Output of selector k, 0 for a selector the family lacks.
    double SelectorHz(int k) const;
    // Mclk and Pclk (the same clock), the oscillators as running (Lsi, Lse the sub-oscillator,
    // Hsi, Hse the crystal on XIN), the PLL output and Selector k.
    double ClockHz(ClockRef clock) const override;
    // PCLK is MCLK; a selector is its page group ("Timer1n (MCCR1)"), "" for one the page lacks.
    std::string ClockSetting(ClockRef clock) const override;
    // The divisor of selector k as the hardware takes it (1 to 255).
    int SelectorDiv(int k) const;

    // ---- Clock page ---------------------------------------------------------------------------
    bool BuildClockGrid(PropertyGrid* grid);
    // An edit of the page, its number read by the page's declarations (below); the
    // clock view's edit boxes are edits of the items that set the same values.
    bool OnClockPropChanged(const PageEdit& edit);
    bool RefreshClockGrid(PropertyGrid* grid);

    // ---- Clock configurator -------------------------------------------------------------------
    void ClockDlgToModel(IClockView* view) override;
    void CreateClockControls(IClockView* view) override;
    void ModelToClockDlg(IClockView* view) override;
    void DrawClockTree(IClockView* view, IDrawContext* dc) override;

    // Port pins offer every mode and start as inputs.
    void InitPinCaps(int pin) override;

    // ---- Ports and options ----------------------------------------------------------------------
    // The alternate-function value (AFSR2:AFSR1) of port 0 (A) to 5 (F), 0 for any other.
    std::uint64_t AltFuncMap(int port) const;
    // Init_GPIO: a register block per enabled port entry "GPIO-A" to "GPIO-F", the NVIC lines of
    // the port groups with pin interrupts, then their handlers.
    void GenInitGpio();

    // ---- Steps and pages of the descriptions ----------------------------------------------------
    static bool CalcClockStep(FamilyFrame& family);
    static bool CheckClockStep(FamilyFrame& family);
    // The clock lines of Init.c, then SystemClock_Config.
    static void SystemClockStep(FamilyFrame& family);
    static bool BuildClockPage(FamilyFrame& family, PropertyGrid* grid, int index);
    static bool ChangeClockPage(FamilyFrame& family, const PageEdit& edit, int index);
    static bool RefreshClockPage(FamilyFrame& family, PropertyGrid* grid, int index);
    static bool BuildPortPage(FamilyFrame& family, PropertyGrid* grid, int port);
    static bool ChangePortPage(FamilyFrame& family, const PageEdit& edit, int port);
    // The 'c' line and the '-' line.
    static bool SaveClockRecords(FamilyFrame& family, std::FILE* file);
    static bool LoadClockRecords(FamilyFrame& family, std::FILE* file);
    static void InitGpioStep(FamilyFrame& family);

protected:
    // ---- Lines of SystemClock_Config every PLL family writes alike --------------------------------
    // A choice outside its list is written as the nearest entry.

    // The function's head: its opening, the PLL lock loop's counter and status where that loop
    // follows (`lockLoop`), and MCLK monitoring switched off.
    void PutClockHeadLines(bool lockLoop);
    // The lines of each enabled oscillator, in the order LSI, SubOSC, HSI, MainOSC; nullptr is
    // no line.
    template <std::size_t N>
    void PutOscillatorLines(const char* const (&lines)[4][N])
    {
        static constexpr int kBits[4] = {kLsiOn, kSubOscOn, kHsiOn, kMainOscOn};
        for (int i = 0; i < 4; ++i) {
            if (!(oscEnable & kBits[i]))
                continue;
            for (const char* line : lines[i])
                if (line)
                    PutClockLine(line);
        }
    }
    // The PLL input divider: CSCR bits 4-6 for an input from HSI, bits 0-2 for one from XIN.
    void PutPllInputDividerLine();
    // The PLL's source in SCCR bit 2 (1: XIN).
    void PutPllSourceLine();
    // The MCLK source: the LSI or SubOSC divider in CSCR where it has one, then the SCCR select.
    void PutMclkSourceLines();
    // SCU->MCCR1 up to SCU->MCCR<registers>, each with the code and divisor of its odd selector
    // above those of its even one; `sourceCode` is the register code of each selector source.
    void PutMccrLines(int registers, const int (&sourceCode)[6]);
    // SystemCoreClock and SystemPeriClock: MCLK in whole Hz.
    void PutClockVariableLines();
    // With CLKO on its pin, an empty line and `format` with the divider held to 0-15 and, when
    // `byEnable`, ENABLE or DISABLE by clkoEnable.
    void PutClkoLines(const char* format, bool byEnable);

private:
    // Whether the first pin carrying PF4 has CLKO selected.
    bool ClkoOnItsPin() const;
    void ReadClockLine(const std::string& line);
    void ReadSelectorLine(const std::string& line);
    int StoredChoice(int value, int count) const;
    int SelectorOfGroup(const std::string& group) const;
    // The SEG and COM masks of the selected functions.
    struct PcuMasks {
        std::uint32_t seg = 0;
        std::uint32_t com = 0;
    };
    PcuMasks SelectedPcuMasks() const;
    // The registers of one enabled port; whether a pin of it interrupts.
    bool PutPortBlock(int port, const PcuMasks& pcu);
    // The SEG and COM masks behind their keys, then the lock.
    void PutPcuKeyLines(const PcuMasks& pcu);

    const PllClockDesc& clock_;
    const PllGpioDesc* gpio_;
};

// What the Clock page's items take: "XIN (MHz)" 2 to 16 MHz, the PLL output above 0 up to
// kMaxPllRequestMhz, asked for and made, each selector's "Divisor (1~255)"; one list per family, by its name of
// the PLL output ("ouput (MHz)", "Ouput (MHz)", "Output (MHz)").
inline constexpr int kPllClockItemCount = 3;
extern const ItemSpec kPllClockItemsTq6b60[kPllClockItemCount];
extern const ItemSpec kPllClockItemsTq6b65[kPllClockItemCount];
extern const ItemSpec kPllClockItemsTq6b70[kPllClockItemCount];
// The Clock page of a family whose items `items` declares.
constexpr FamilyPage PllClockPage(ItemSpecs items)
{
    return {.build = PllFamily::BuildClockPage, .change = PllFamily::ChangeClockPage,
            .refresh = PllFamily::RefreshClockPage, .items = items};
}
// The shared port page without the interrupt-line item; refreshed through the base RefreshPinGrid.
inline constexpr FamilyPage kPllPortPage{.build = PllFamily::BuildPortPage, .change = PllFamily::ChangePortPage};
inline constexpr RecordStep kPllClockRecords{PllFamily::SaveClockRecords, PllFamily::LoadClockRecords};
// The project data file of a PLL family: paths, enables, pins, the clock lines, then the blocks.
inline constexpr RecordStep kPllRecords[] = {
    kProjectPathsRecord, kPeriEnablesRecord, kPinLinesRecord, kPllClockRecords, kBlockRecords,
};
