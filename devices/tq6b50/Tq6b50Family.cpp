// Tq6b50Family: construction, defaults, the clock page, the define list and the shared steps.
#include "tq6b50/Tq6b50Family.h"

#include "PropertyGrid.h"
#include "frame/KindSteps.h"
#include "tq6b50/Tq6b50ClockTables.h"

using namespace tq6b50clock;

namespace {

Tq6b50Family& Self(FamilyFrame& family) { return HostOf<Tq6b50Family>(family); }

}  // namespace

Tq6b50Family::Tq6b50Family(const FamilyDesc& frame, const Tq6b50FamilyDesc& desc) : FamilyFrame(frame), desc_(desc)
{
    nominal = {desc.nominalHircHz, 8000000.0, 32768.0, 40000.0};
    current = nominal;
    mclkHz = hclkHz = pclkHz = desc.nominalHircHz;
    hasClockView = true;
}

double Tq6b50Family::ClockHz(ClockRef clock) const
{
    switch (clock.name) {
    case Clock::Mclk: return mclkHz;
    case Clock::Hclk: return hclkHz;
    case Clock::Pclk: return pclkHz;
    case Clock::Hsi: return current.hirc;
    case Clock::Hse: return current.xmosc;
    case Clock::Lse: return current.xsosc;
    case Clock::Lsi: return current.wdtrc;
    default: return 0.0;
    }
}

RegImage& Tq6b50Family::ClockBlock() { return *Block("Clock", 0); }
const RegImage& Tq6b50Family::ClockBlock() const { return *Block("Clock", 0); }

void Tq6b50Family::ResetDefaults()
{
    FamilyFrame::ResetDefaults();
    SetFieldValue(ClockBlock(), desc_.clockFields, kMclksel, 0);
    SetFieldDouble(ClockBlock(), desc_.clockFields, kXtal, 8.0);
}

bool Tq6b50Family::OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                      int choice, int)
{
    return ApplyFieldEdit(group, item, value, ClockBlock(), desc_.clockFields, choice);
}

void Tq6b50Family::SetClockDouble(double value, int id)
{
    SetFieldDouble(ClockBlock(), desc_.clockFields, id, value);
}

// The class define text, then the code string of every option's value, joined by commas.
void Tq6b50Family::AddOptionDefines(int n)
{
    const BlockSpec* blockSpec = SpecOf("OPTION");
    const RegImage* block = Block("OPTION", n);
    defines = blockSpec && block && blockSpec->kind ? OptionDefineList(classDefines, blockSpec->kind->fields, *block) : classDefines;
}

// ---- Steps and pages -----------------------------------------------------------------------

bool Tq6b50Family::CalcClockStep(FamilyFrame& family)
{
    Self(family).CalcClockTree();
    return true;
}

bool Tq6b50Family::CheckClockStep(FamilyFrame& family) { return Self(family).CheckClock(); }

bool Tq6b50Family::OptionDefinesStep(FamilyFrame& family)
{
    Self(family).AddOptionDefines(0);
    return true;
}

void Tq6b50Family::InitGpioStep(FamilyFrame& family) { Self(family).GenInitGpio(); }

void Tq6b50Family::SystemClockStep(FamilyFrame& family) { Self(family).GenSystemClock(); }

bool Tq6b50Family::BuildClockPage(FamilyFrame& family, PropertyGrid* grid, int)
{
    Tq6b50Family& f = Self(family);
    return f.BuildFieldGrid(grid, f.ClockBlock(), f.desc_.clockFields);
}

bool Tq6b50Family::ChangeClockPage(FamilyFrame& family, const PageEdit& edit, int)
{
    return Self(family).OnClockPropChanged(edit.group, edit.item, edit.value, edit.choice, 0);
}

bool Tq6b50Family::RefreshClockPage(FamilyFrame& family, PropertyGrid* grid, int)
{
    Tq6b50Family& f = Self(family);
    return f.RefreshFieldGrid(grid, f.ClockBlock(), f.desc_.clockFields);
}
