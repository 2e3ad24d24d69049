// Tq6nFamily: construction, the clock view and Init_GPIO through the shared bodies, the GPIO
// port pages, the define list and the settings-block records shared by the four TQ6N classes.
#include "settings_block/Tq6nFamily.h"

#include "GpioPage.h"
#include "frame/KindSteps.h"
#include "frame/PinOps.h"

namespace {

Tq6nFamily& Self(FamilyFrame& family) { return HostOf<Tq6nFamily>(family); }

}  // namespace

Tq6nFamily::Tq6nFamily(const FamilyDesc& frame, const Tq6nDesc& desc)
    : FamilyFrame(frame), ClockTq6b50(desc.clock), desc_(desc)
{
    hasClockView = true;
}

void Tq6nFamily::CreateClockControls(IClockView* view) { CreateClockTq6b50Controls(*this, view); }
void Tq6nFamily::ModelToClockDlg(IClockView* view) { ClockTq6b50ToView(*this, view); }
void Tq6nFamily::ClockDlgToModel(IClockView* view) { ClockTq6b50FromView(*this, view); }
void Tq6nFamily::DrawClockTree(IClockView* view, IDrawContext* dc) { DrawClockTq6b50(*this, view, dc); }

void Tq6nFamily::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}

void Tq6nFamily::SetClockDouble(int id, double value)
{
    const BlockSpec* blockSpec = SpecOf("Clock");
    if (RegImage* clock = Block("Clock", 0); clock && blockSpec && blockSpec->kind)
        SetFieldDouble(*clock, blockSpec->kind->fields, id, value);
}


std::uint64_t Tq6nFamily::AltFuncMap(int port) const { return PortAfsr(*this, desc_.gpio, port); }

void Tq6nFamily::GenInitGpio() { WritePortInit(*this, desc_.gpio); }

// ---- Steps --------------------------------------------------------------------------------


void Tq6nFamily::InitGpioStep(FamilyFrame& family) { Self(family).GenInitGpio(); }

bool Tq6nFamily::BuildPortPage(FamilyFrame& family, PropertyGrid* grid, int port)
{
    return ::BuildGpioGrid(family, grid, port, true);
}

bool Tq6nFamily::ChangePortPage(FamilyFrame& family, const PageEdit& edit, int)
{
    return ::OnGpioPropChanged(family, edit.group, edit.item, edit.value, edit.choice, true);
}

// ---- Project data file ----------------------------------------------------------------------

bool Tq6nFamily::SaveBlockRecords(FamilyFrame& family, std::FILE* file)
{
    for (const Tq6nRecord& r : Self(family).desc_.records) {
        const BlockSpec* blockSpec = family.SpecOf(r.blocks);
        for (int i = r.first; blockSpec && i <= r.last; ++i)
            if (const RegImage* block = family.Block(r.blocks, i))
                family.WriteRegImage(file, *block, blockSpec->key, i);
    }
    return true;
}

bool Tq6nFamily::LoadBlockRecords(FamilyFrame& family, std::FILE* file)
{
    for (const Tq6nRecord& r : Self(family).desc_.records) {
        const BlockSpec* blockSpec = family.SpecOf(r.blocks);
        for (int i = r.first; blockSpec && i <= r.last; ++i)
            if (RegImage* block = family.Block(r.blocks, i))
                family.ReadRegImage(file, *block, blockSpec->key, i);
    }
    return true;
}
