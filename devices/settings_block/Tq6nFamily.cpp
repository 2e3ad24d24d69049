// Tq6nFamily: construction, the GPIO port pages and the settings-block records shared by the
// four TQ6N classes.
#include "settings_block/Tq6nFamily.h"

#include "GpioPage.h"
#include "frame/KindSteps.h"
#include "frame/PinOps.h"

namespace {

// Gives the four TQ6N classes their GPIO pages and settings-block records. The static page and
// record functions receive a FamilyFrame, and Self gets from it the Tq6nFamily whose description
// lists the records. Saving and loading walk that list alike, so both visit the blocks in the same
// order.
Tq6nFamily& Self(FamilyFrame& family) { return HostOf<Tq6nFamily>(family); }

}  // namespace

// Keeps a reference to desc, not a copy, so the description must outlive the family.
Tq6nFamily::Tq6nFamily(const FamilyDesc& frame, const Tq6nDesc& desc)
    : ClockTq6b50Family(frame, desc.clock, desc.gpio), desc_(desc)
{
}

void Tq6nFamily::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}

// ---- Pages ----------------------------------------------------------------------------------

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
        // A group without a BlockSpec is skipped whole, a missing block singly. All instances
        // share the key and differ by i.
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
