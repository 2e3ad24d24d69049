// TzFamily: the frame of the three TZ families (CDev_TZ73D6136, CDev_TZ73D2072, CDev_TZ70D4472).
// It holds their clock settings in plain fields and one ClockItem per peripheral clock of the
// MCCR registers, and runs what the three share from each family's TzClockDesc: the clock
// computation with the PLL search, the Clock page, the clock check, the clock records of the
// project data file and SystemClock_Config; and, from each family's TzGpioDesc, Init_GPIO with
// the port interrupt handlers. The TZ kinds take their clocks from this frame by name
// (ClockHz).
#pragma once

#include <array>
#include <cmath>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "frame/FamilyFrame.h"
#include "register_style/RegisterStylePorts.h"

class Property;
class PropertyGrid;

// What an oscillator field, a clock source or an MCLK choice stands for. Ring is the low-speed
// ring oscillator (ROSC, RINGOSC, LSI), Internal the fast one (IOSC, HSI), Main the crystal on XIN.
enum class TzSource { Ring, Internal, Main, Sub, Pll, PllInput, Mclk };

// The peripheral clocks. The port clocks are the first four ClockItem slots of CDev_Parent.
enum TzClock : int {
    kSysTickClock,
    kTraceClock,
    kMpwm0Clock,
    kMpwm1Clock,
    kTimerClock,
    kWdtClock,
    kAdcClock,
    kEtcClock,
    kUartClock,
    kPortAClock,
    kPortBClock,
    kPortCClock,
    kPortDClock,
    kTzClocks,
};

// A 2-bit field of oscEnables.
struct TzOscField {
    TzSource osc;
    int shift;
    double hz;    // 0: the crystal frequency xinHz
    bool halves;  // 1 undivided, 2 halved, 3 off; otherwise any non-zero value is on
};

struct TzPllDesc {
    int shift;                         // its field in oscEnables; -1: no PLL
    double maxHz;                      // the range is 8 MHz to this, for the request and the output
    std::span<const int> multipliers;  // in search order
    TzSource inputs[2];                // pllInput 0 and 1
    const char* const* inputTexts;     // ended by nullptr
};

// A clock-item source: its page text and its name in generated code.
struct TzSourceDesc {
    const char* text;
    const char* code;
    TzSource source;
};

// An MCLK choice: its page text, what it takes, and the system-clock code by PLL input 0 or 1.
struct TzMclkChoice {
    const char* text;
    TzSource source;
    double factor;
    const char* code[2];
};

struct TzClockItemDesc {
    TzClock clock;
    const char* group;     // its page group
    char key;              // its project-data key
    int resetDivisor;
    int stopAtOrBelow;     // the page shows "Stop" while the divisor is not above this
    const char* mccrType;  // "1, SYSTICK_TYPE"
};

enum class TzPageKind {
    OscChoice,  // "Not use", "Use : x1", "Use : x1/2" on an oscillator field
    OscSwitch,  // "Not use" / "Use" on an oscillator or the PLL field
    Xin,
    PllInput,
    PllMhz,
    MclkInput,
    MclkMhz,
};

struct TzPageItem {
    const char* name = nullptr;  // nullptr: no item
    TzPageKind kind = TzPageKind::Xin;
    int shift = 0;               // the field of OscChoice and OscSwitch
    const char* help = nullptr;
};

struct TzPageGroup {
    const char* name;
    TzPageItem items[3];
};

// The clock pin check: while the oscillator of `shift` is on, the pin of `function` must be
// chosen and analog; a finding blames `blame`.
struct TzPinTest {
    int shift;
    const char* function;
    const char* selectMessage;
    const char* analogMessage;
    const char* blame;
};

// SystemClock_Config of one family (TzFamily_SystemClock.cpp).
struct TzSystemClockStyle;

struct TzClockDesc {
    std::span<const TzOscField> oscillators;
    TzPllDesc pll;
    std::span<const TzSourceDesc> sources;
    std::span<const TzMclkChoice> mclk;
    std::span<const TzClockItemDesc> items;  // in page order
    std::span<const TzClock> mccrOrder;      // the clock lines of SystemClock_Config
    std::span<const TzPageGroup> page;       // the groups before the clock items
    double xinMaxMhz;                        // "XIN (MHz)" is held to 4 .. this
    double resetXinHz;
    double resetPllHz;
    std::span<const TzPinTest> pinTests;
    const char* zeroClockName;               // the clock the check tells at 0 Hz: the PLL output while
                                             // used, MCLK without a PLL
    const TzSystemClockStyle* systemClock;
};

// The ports of one family in Init_GPIO: the alternate-function list of each port A to D (ended
// by a negative pin) and the two points where its port interrupt handlers differ.
struct TzGpioDesc {
    const AltFuncEntry* altFunctions[4];
    const char* statusCall;  // reads the port's interrupt status ("GPIO_GetIntStatus")
    const char* clearLines;  // the lines between the "TO DO" line and the closing "\t}"
};

class TzFamily : public FamilyFrame {
public:
    TzFamily(const FamilyDesc& frame, const TzClockDesc& clock, const TzGpioDesc& gpio);

    const TzClockDesc& ClockDesc() const { return clock_; }
    bool HasPll() const { return clock_.pll.shift >= 0; }

    // ---- Clock settings -------------------------------------------------------------------------
    int oscEnables = 0;
    double xinHz = 0;
    int pllInput = 0;
    double pllHz = 0;          // what the last search achieved (as typed until the next)
    // The PLL output asked for, kept apart from the achieved one so that every search starts
    // from what was typed, beyond the PLL's range too; and what the last search left in pllHz,
    // against which a value written there since (a project file, a caller) is taken as the
    // request. A request never typed (the reset value, a shown value taken) keeps its sign bit
    // set, as FitRequest keeps one.
    double pllRequestHz = 0;
    double pllFittedHz = 0;
    // The PLL's range starts here for every class.
    static constexpr double kPllMinHz = 8000000.0;
    // The largest request a project file keeps, in MHz.
    static constexpr double kMaxPllRequestMhz = 1000.0;
    // The request the next search starts from, and whether the user typed it.
    double PllRequest() const { return pllHz != pllFittedHz ? pllHz : std::fabs(pllRequestHz); }
    bool PllRequestTyped() const { return pllHz == pllFittedHz && !std::signbit(pllRequestHz); }
    int pllPreDiv = 0;
    int pllM = 0;
    int pllN = 0;
    int mclkSel = 0;
    double mclkHz = 0;

    // The clock settings outside the blocks, kept and put back while settings are tried.
    auto OwnMembers() { return std::tie(oscEnables, xinHz, pllInput, pllHz, pllRequestHz, pllFittedHz, pllPreDiv, pllM, pllN, mclkSel, mclkHz, ownItems_); }
    std::any OwnSettings() const override { return KeepMembers(const_cast<TzFamily*>(this)->OwnMembers()); }
    void SetOwnSettings(const std::any& kept) override { PutBackMembers(OwnMembers(), kept); }
    // The item of that clock; nullptr when the family has none.
    ClockItem* Item(TzClock clock);
    const ClockItem* Item(TzClock clock) const;
    const TzClockItemDesc* ItemDesc(TzClock clock) const;

    // Clock fields and items back to their reset values.
    void ResetClock();
    // ResetClock, then the blocks zeroed with their kinds' defaults.
    void ResetDefaults() override;
    // A stored choice outside its list (MCLK input, PLL input, an oscillator field of three
    // choices, an item's source) is set to the list's first; divisors are held to 0 .. 255.
    void HoldClockChoices();

    // ---- Clock computation ----------------------------------------------------------------------
    // The PLL search (with a PLL), MCLK and every item's frequency.
    void CalcClock();
    // The PLL fields for the requested pllHz from the PLL input; no PLL: nothing.
    void SearchPll();
    void CalcClockItem(ClockItem& item) const;
    // The value of an oscillator field, 0 when off or when the family lacks it.
    double OscHz(TzSource osc) const;
    bool OscOn(TzSource osc) const;
    bool PllUsed() const;
    // What a source stands for now.
    double SourceHz(TzSource source) const;
    // The choice an oscillator field holds, 0 .. 3.
    int OscField(int shift) const { return (oscEnables >> shift) & 0x3; }

    // ---- Clocks of the kinds ----------------------------------------------------------------------
    // Mclk, the oscillators (Lsi the ring oscillator, Hsi the fast internal one, Hse the crystal on
    // XIN, Lse the sub-oscillator), the PLL output, and Selector k the clock item of TzClock k.
    double ClockHz(ClockRef clock) const override;
    // A selector is the page group of its clock item ("Timer clock (MCCR3)").
    std::string ClockSetting(ClockRef clock) const override;
    double ItemHz(TzClock clock) const;

    // ---- Ports ----------------------------------------------------------------------------------------
    // Port pins offer the four modes; the reset mode depends on the pin (InitPinCapsAnalog).
    void InitPinCaps(int pin) override;
    // The mode register value of port 0 .. 3 from the family's alternate functions; 0 for others.
    std::uint32_t AltFuncMap(int port) const;
    // Whether a pin on a bit of that parity (first 0 even, 1 odd) of the port has an interrupt.
    bool PortHasIrqPins(int port, int first) const;
    // Init_GPIO of every listed port, then the handlers of its interrupt lines.
    void GenInitGpio();
    // The even (odd = false) or odd pin handler template of the family.
    std::string PortHandlerTemplate(bool odd) const;

    // ---- Check and SystemClock_Config -----------------------------------------------------------
    // Logs its findings and stores the last one's blame in the "Clock" entry; TRUE.
    bool CheckClock();
    // The body of SystemClock_Config in SystemClock.c.
    void GenSystemClock();

    // ---- Clock page -------------------------------------------------------------------------------
    bool BuildClockGrid(PropertyGrid* grid);
    // An edit as the frame hands it on: a number item's text read by its declaration.
    bool OnClockPropChanged(const PageEdit& edit);
    bool RefreshClockGrid(PropertyGrid* grid);
    void AddClockItemGroup(Property* group, ClockItem& item);
    static void ApplyClockItemEdit(const PageEdit& edit, ClockItem& clock);
    static void RefreshClockItemGroup(Property* group, const ClockItem& item, int minDivisor);

    // ---- Steps and pages of the descriptions --------------------------------------------------------
    static bool ClockStep(FamilyFrame& family);
    static bool CheckClockStep(FamilyFrame& family);
    // The two clock lines of Init.c, then SystemClock_Config.
    static void SystemClockStep(FamilyFrame& family);
    static void InitGpioStep(FamilyFrame& family);
    static bool BuildClockPage(FamilyFrame& family, PropertyGrid* grid, int index);
    static bool ChangeClockPage(FamilyFrame& family, const PageEdit& edit, int index);
    static bool RefreshClockPage(FamilyFrame& family, PropertyGrid* grid, int index);
    // The ClockItem lines in key order, then the 'c' line.
    static bool SaveClockRecords(FamilyFrame& family, std::FILE* file);
    static bool LoadClockRecords(FamilyFrame& family, std::FILE* file);

private:
    void ReadClockLine(const std::string& line);
    const TzClockItemDesc* ItemOfGroup(const std::string& group) const;

    const TzClockDesc& clock_;
    const TzGpioDesc& gpio_;
    std::array<ClockItem, kTzClocks> ownItems_{};
};

// The GPIO port pages ("GPIO-A" to "GPIO-D"): the register-style port page and its change
// (CDev_TQ8B80x::OnGpioPropChanged); the refresh is the base's pin refresh.
inline constexpr FamilyPage kTzPortPage{
    .build = [](FamilyFrame& f, PropertyGrid* grid, int port) { return BuildRegisterStyleGpioGrid(f, grid, port); },
    .change = [](FamilyFrame& f, const PageEdit& e, int) { return OnRegisterStyleGpioPropChanged(f, e); },
};
// What the Clock page's text items take: "XIN (MHz)" (4 MHz up to the family's largest crystal),
// "PLL (MHz)" (the output asked for and what the search gives) and every "Clock divisor".
extern const ItemSpec kTzClockPageItems[3];
inline constexpr FamilyPage kTzClockPage{.build = TzFamily::BuildClockPage, .change = TzFamily::ChangeClockPage,
                                         .refresh = TzFamily::RefreshClockPage, .items = kTzClockPageItems};
inline constexpr RecordStep kTzClockRecords{TzFamily::SaveClockRecords, TzFamily::LoadClockRecords};

// ---- What the families' descriptions share --------------------------------------------------------

// The enable bit of ports A to D in SCU->PER1 and SCU->PCER1. C bit 0 and D bit 1 are the
// devices'; A bit 2 and B bit 3 are our own choice, placeholders like the MPWM status-write keys
// until the maker's values are known.
inline constexpr std::uint32_t kTzPortEnable[4] = {0x00000004, 0x00000008, 0x00000001, 0x00000002};

// The TZ73 timer instances 0 to 5.
inline constexpr const char* kTz73TimerNames[] = {"TIMER0", "TIMER1", "TIMER2", "TIMER3", "TIMER8", "TIMER9"};

// The orders of the two TZ73 families. The clock comes first; every block's step runs whether
// its entry is enabled or not.
inline constexpr FamilyStep kTz73Recompute[] = {
    {nullptr, TzFamily::ClockStep}, {"MPWM"}, {"SPI"}, {"TIMER"}, {"UART"}, {"WDT"},
    {nullptr, TzFamily::OptionDefinesStep},
};
inline constexpr FamilyStep kTz73Checks[] = {
    {nullptr, TzFamily::CheckClockStep}, {"ADC"}, {"I2C"}, {"MPWM"}, {"SPI"}, {"TIMER"}, {"UART"}, {"WDT"},
};
// OPTION writes no code: its defines reach the project through the define list.
inline constexpr GenStep kTz73Generation[] = {
    {nullptr, GenForm::Own, nullptr, TzFamily::InitGpioStep},
    {nullptr, GenForm::Own, nullptr, TzFamily::SystemClockStep},
    {"WDT"}, {"ADC"}, {"TIMER"}, {"MPWM"}, {"UART"}, {"SPI"}, {"I2C"},
};
inline constexpr RecordStep kTzRecords[] = {
    kProjectPathsRecord, kPeriEnablesRecord, kPinLinesRecord, kTzClockRecords, kBlockRecords,
};

// The description of a TZ73 family: its peripheral list and blocks on the pages, orders and
// records the two share.
constexpr FamilyDesc Tz73Frame(const char* const* periDefinitions, std::span<const BlockSpec> blocks)
{
    return FamilyDesc{
        .periDefinitions = periDefinitions, .maxDefinitions = INT_MAX,
        .clockPage = kTzClockPage, .lastPort = 'D', .portPage = kTzPortPage,
        .blocks = blocks, .recompute = kTz73Recompute, .checks = kTz73Checks,
        .generation = kTz73Generation, .records = kTzRecords,
    };
}
