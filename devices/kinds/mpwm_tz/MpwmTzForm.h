// What the two MPWM block layouts (TZ73D6136; TZ73D2072 and TZ70D4472) and the three classes'
// generators make different, and the steps each record runs.
#pragma once

#include <cstdint>
#include <span>

#include "frame/FamilyFrame.h"
#include "frame/FitRequest.h"
#include "kinds/shared_tz/ItemRows.h"

namespace mpwm_tz {

// Words and doubles both layouts share.
constexpr int kPeriodWord = 3, kFirstDuty = 4, kDuties = 6, kIer = 13, kProtection = 16, kOverVoltage = 18;
constexpr int kPeriod = 3;  // the period in ms (double)
constexpr int kTriggers = 6;
// The page's groups of ATR1 to ATR5; ATR6 has none.
constexpr const char* kAdcTriggerGroups[] = {"ADC Trigger #1 reg.", "ADC Trigger #2 reg.", "ADC Trigger #3 reg.",
                                             "ADC Trigger #4 reg.", "ADC Trigger #5 reg."};

struct Layout {
    int frequency;     // the double of the frequency entry (kHz)
    int firstTrigger;  // the word and double of ATR1, ATR2 .. ATR6 after it
    int statusIrqBit;  // the bit of the protection and over-voltage words that enables their interrupts
};

// The entries a page item types (the frequency, the duties and ATR1 to ATR5; ATR6 has none) as
// typed, kept apart from the fitted ones the page shows, in doubles both layouts leave free: the
// requests of the frequency, the duties (in word order) and the triggers one after another, as
// the repeated trigger group reaches them; what their last fit left in 10 to 19 and 41, 42.
constexpr int kPageEntries = 1 + kDuties + kTriggers - 1;
constexpr int kFrequencyRequest = 28, kFirstDutyRequest = 29, kFirstTriggerRequest = 35;
constexpr RequestSlots TypedEntry(const Layout& layout, int entry)
{
    const int fitted = entry < 10 ? 10 + entry : 31 + entry;
    if (entry == 0)
        return {layout.frequency, kFrequencyRequest, fitted};
    if (entry <= kDuties)
        return {kFirstDuty + entry - 1, kFirstDutyRequest + entry - 1, fitted};
    return {layout.firstTrigger + entry - 1 - kDuties, kFirstTriggerRequest + entry - 1 - kDuties, fitted};
}

// A register line of Init_MPWM: the register and the word it writes.
struct Register {
    const char* name;
    int word;
};

struct StatusFlag {
    std::uint32_t flag;
    const char* comment;
};

// How a protection or over-voltage handler clears the status.
enum class StatusClear {
    Key32,           // one write of the 32-bit key
    KeyAndFlag,      // a block per flag writing the 8-bit key followed by the flag
    KeyAndStatus,    // one write of the 8-bit key followed by 00, plus the status; then a block per flag
};

struct StatusHandler {
    const char* head;    // the first line, "$i" the instance
    const char* reg;     // the status register ("PSR", "OVSR", "PSR0", "PSR1")
    std::span<const StatusFlag> flags;
    std::uint32_t key;   // the status-write key (8 bits but for Key32)
};

struct Code {
    std::span<const Register> registers;
    bool numbered;          // "Init_MPWM%d", "MP%d" and "MPWM%d_IRQn"; else without the number
    const char* periodVar;  // the status variable of the period/duty handler
    StatusClear clear;
    StatusHandler protection;
    StatusHandler overVoltage;
};

struct Design {
    Layout layout;
    std::span<const item_rows::Group> page;
    ItemSpecs items;  // the page's text items, from its rows
    Code code;
};

extern const Design kDesign6136;
extern const Design kDesign2072;
extern const Design kDesign4472;

// CalcMpwmCounts of every instance with its MPWM clock, and of one block with clock `hz`.
void DeriveMpwm(const Layout& layout, FamilyFrame& family, const BlockSpec& blockSpec);
void CalcMpwmCounts(const Layout& layout, RegImage& block, double hz);
// CheckMpwm: the pins of every listed and enabled instance blamed on "GPIO-B", then its times.
bool CheckMpwm(const Layout& layout, FamilyFrame& family, const BlockSpec& blockSpec);
// How far the counts move the frequency (toward what was typed: the period's next count; none
// at an end of the counts), a duty (a tick of the period) and a trigger time (a tick).
double FrequencyStep(const Layout& layout, const ItemPlace& place);
template <const Layout& L>
double FrequencyStepOf(const ItemPlace& place)
{
    return FrequencyStep(L, place);
}
double DutyStep(const ItemPlace& place);
double TriggerStep(const ItemPlace& place);
// GenInitMpwm: Init_MPWM of one instance and the handlers its interrupts ask for.
void GenerateMpwm(const Design& design, FamilyFrame& family, const RegImage& block, int instance);

// The period of a new project, 1 ms.
void ResetMpwm(RegImage& block, int instance);

// The record of a design.
template <const Design& D>
struct Ops {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
    {
        item_rows::BuildPage(grid, D.page, b);
        return true;
    }
    static bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
    {
        item_rows::ApplyEdit(D.page, b, e);
        return true;
    }
    static bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
    {
        item_rows::RefreshPage(grid, D.page, b);
        return true;
    }
    static bool Check(FamilyFrame& family, const BlockSpec& blockSpec) { return CheckMpwm(D.layout, family, blockSpec); }
    static void Derive(FamilyFrame& family, const BlockSpec& blockSpec) { DeriveMpwm(D.layout, family, blockSpec); }
    static void Generate(FamilyFrame& family, const RegImage& b, int n) { GenerateMpwm(D, family, b, n); }
    static constexpr Kind Make()
    {
        return Kind{.items = D.items, .build = Build, .change = Change, .refresh = Refresh, .reset = ResetMpwm,
                    .check = Check, .derive = Derive, .generate = Generate};
    }
};

}  // namespace mpwm_tz
