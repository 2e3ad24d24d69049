// TableDrivenFamily: state, defaults, the clock and port pages, and the define list of the
// table-driven families.
#include "table_driven/TableDrivenFamily.h"

#include <algorithm>

#include "frame/PinOps.h"
#include "frame/KindSteps.h"
#include "table_driven/ClockTables.h"
#include "table_driven/TdGpio.h"

// Serves several families with one implementation by reading and editing their settings through
// the descriptor tables in desc_. The static page and step functions recover the TableDrivenFamily
// from the frame and forward to its methods; page edits land in the clock block, and CalcClockStep
// turns that block into freq and clockItems. ItemFreq, ClockHz and PwmClockHz read those results,
// so after an edit they lag until the computation has run again. ClockSetting goes the other way,
// from a clock to the page field that governs it. The descriptor is held by reference and must
// outlive the object.
TableDrivenFamily::TableDrivenFamily(const FamilyDesc& frame, const TdFamilyDesc& desc)
    : FamilyFrame(frame), desc_(desc)
{
    const double lse = desc.tq8d406 ? 0.0 : 32000.0;
    // Positional: the values follow the order of TdFreq, nominal frequencies first, then the
    // running ones, then the bus clocks, all in Hz.
    const double initial[kFreqCount] = {500000.0, 32000000.0, 8000000.0, lse, 0.0, 0.0, 500000.0, 32000000.0,
                                        8000000.0, 0.0, 0.0, 0.0, 32000000.0, 32000000.0, 32000000.0, 0.0};
    std::copy(std::begin(initial), std::end(initial), freq.begin());
    // One entry per descriptor item, so the same index addresses both the computed clock here and
    // its selector pair in desc_.clockItems.
    clockItems.assign(desc.clockItems.size(), ClockItem{0, 0, 0.0});
    hasClockView = true;
}

void TableDrivenFamily::InitPinCaps(int pin) { InitPinCapsAnalog(*this, pin); }

// The clock block with its oscillators on and an 8 MHz crystal, the base clock items, and every
// settings block zeroed with the kinds' defaults. Family clock items and frequencies stay.
void TableDrivenFamily::ResetDefaults()
{
    // Clearing comes first, because it would wipe the switches and crystal value set below. LSECON
    // is not among them, so the LSE starts switched off.
    clock = RegImage{};
    for (int id : {td::kLsicon, td::kHsicon, td::kHsecon})
        SetFieldValue(clock, desc_.clockFields, id, 1);
    // Held in MHz; CalcClockTree multiplies it by 1000000, giving 8000000 Hz.
    SetFieldDouble(clock, desc_.clockFields, td::kXtalMHz, 8.0);
    // The qualifier reaches the base class's array, which this class's own clockItems member
    // hides.
    for (int i = 0; i < 7; ++i)
        CDev_Parent::clockItems[i] = ClockItem{0, 1, 0.0};
    FamilyFrame::ResetDefaults();
}

// ---- Clock and port pages ------------------------------------------------------------------------

bool TableDrivenFamily::BuildClockGrid(PropertyGrid* grid, int)
{
    return BuildFieldGrid(grid, clock, desc_.clockFields);
}

bool TableDrivenFamily::OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                           int choice, int)
{
    return ApplyFieldEdit(group, item, value, clock, desc_.clockFields, choice);
}

bool TableDrivenFamily::RefreshClockGrid(PropertyGrid* grid, int)
{
    return RefreshFieldGrid(grid, clock, desc_.clockFields);
}

// Without the td:: qualifier the name would resolve to this method, which hides the free function.
bool TableDrivenFamily::BuildGpioGrid(PropertyGrid* grid, int port) { return td::BuildGpioGrid(*this, grid, port); }

bool TableDrivenFamily::OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                          int choice)
{
    return td::OnGpioPropChanged(*this, PageEdit{group, item, value, choice});
}

bool TableDrivenFamily::BuildClockPage(FamilyFrame& family, PropertyGrid* grid, int)
{
    return HostOf<TableDrivenFamily>(family).BuildClockGrid(grid, 0);
}

bool TableDrivenFamily::ChangeClockPage(FamilyFrame& family, const PageEdit& edit, int)
{
    return HostOf<TableDrivenFamily>(family).OnClockPropChanged(edit.group, edit.item, edit.value, edit.choice, 0);
}

bool TableDrivenFamily::RefreshClockPage(FamilyFrame& family, PropertyGrid* grid, int)
{
    return HostOf<TableDrivenFamily>(family).RefreshClockGrid(grid, 0);
}

bool TableDrivenFamily::BuildPortPage(FamilyFrame& family, PropertyGrid* grid, int port)
{
    return HostOf<TableDrivenFamily>(family).BuildGpioGrid(grid, port);
}

bool TableDrivenFamily::ChangePortPage(FamilyFrame& family, const PageEdit& edit, int)
{
    return HostOf<TableDrivenFamily>(family).OnGpioPropChanged(edit.group, edit.item, edit.value, edit.choice);
}

// ---- Steps -----------------------------------------------------------------------------------

bool TableDrivenFamily::CalcClockStep(FamilyFrame& family)
{
    HostOf<TableDrivenFamily>(family).CalcClockTree();
    return true;
}

bool TableDrivenFamily::CheckClockStep(FamilyFrame& family)
{
    return HostOf<TableDrivenFamily>(family).CheckClock();
}


double TableDrivenFamily::ItemFreq(int item) const
{
    // The sign is tested before the cast, since a negative index such as the default uartClockItem
    // of -1 would become a huge unsigned one.
    return item >= 0 && item < static_cast<int>(clockItems.size()) ? clockItems[static_cast<std::size_t>(item)].freq
                                                                   : 0.0;
}

double TableDrivenFamily::ClockHz(ClockRef ref) const
{
    switch (ref.name) {
    case Clock::Mclk: return freq[kMclk];
    case Clock::Hclk: return freq[kHclk];
    case Clock::Pclk: return freq[kPclk];
    case Clock::Lsi: return freq[kActLsi];
    case Clock::Lse: return freq[kActLse];
    case Clock::Hsi: return freq[kActHsi];
    case Clock::Hse: return freq[kActHse];
    case Clock::Pll: return freq[kPllOut];
    case Clock::Selector: return ref.index == kTdPwmClockSelector ? PwmClockHz() : ItemFreq(ref.index);
    default: return 0.0;
    }
}

std::string TableDrivenFamily::ClockSetting(ClockRef ref) const
{
    if (ref.name == Clock::Mclk)
        return "MCLKSEL";
    if (ref.name != Clock::Selector)
        return FamilyFrame::ClockSetting(ref);
    // Must precede the range check below, which would treat 100 as an ordinary item index.
    if (ref.index == kTdPwmClockSelector)
        return "HCLK";
    // CDev_TQ8D406 sets its UART clock item to MCLK / 2.
    if (desc_.tq8d406 && ref.index == desc_.uartClockItem)
        return "MCLKSEL";
    if (ref.index < 0 || ref.index >= static_cast<int>(desc_.clockItems.size()))
        return {};
    // A divider of 0 gives no clock: the divider is then what to set.
    const TdClockItemSpec& item = desc_.clockItems[static_cast<std::size_t>(ref.index)];
    const bool undivided = item.dividerId != 0 && GetFieldValue(clock, desc_.clockFields, item.dividerId) == 0;
    const int id = undivided ? item.dividerId : item.selectorId;
    // Id 0 means the item has no such field. A missing field or a null name ends as an empty
    // string, because a std::string must not be built from a null pointer.
    const PropDesc* field = id != 0 ? FindField(desc_.clockFields, id) : nullptr;
    return field && field->name ? field->name : "";
}

// The divider field is read as a number (its choice index), not as the power of two it selects.
double TableDrivenFamily::PwmClockHz() const
{
    // With MCLK at 32 MHz and HCLKDIV at choice 3, CalcClockTree gives HCLK = 32 / 8 = 4 MHz, and
    // this returns 4 / (3 + 1) = 1 MHz. Adding 1 also keeps the divisor from being zero.
    const double divider = GetFieldValue(clock, desc_.clockFields, td::kHclkdiv) + 1.0;
    return freq[kHclk] / divider;
}
