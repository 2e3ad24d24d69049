// FamilyFrame: blocks, defaults, peripheral list, page dispatch and the recomputation order.
#include "frame/FamilyFrame.h"

#include <algorithm>
#include <utility>

#include "PropertyGrid.h"
#include "TextUtil.h"
#include "frame/KindSteps.h"

// Runs a device family from its description, which is kept by reference and must outlive the
// object. Blocks are grouped in slots, one per BlockSpec, made when first asked for and then
// shared by the page, recompute and define-list code. The page functions take the entry selected
// in the context, resolve it with FindPage and hand the result on to build, refresh or edit.
// RecalcDerived runs the description's steps in their listed order.
FamilyFrame::FamilyFrame(const FamilyDesc& desc) : desc_(desc) {}

FamilyFrame::~FamilyFrame() = default;

// ---- Blocks ----------------------------------------------------------------------------------

// The blocks of each kind are made on first use, zeroed with the kind's defaults: a device the
// scan made and no one opened holds none, and a reset of blocks not made yet has nothing to do.
std::vector<FamilyFrame::Slot>& FamilyFrame::Slots() const
{
    // All slots are added in this one pass. FindSlot hands out pointers into the vector, so it
    // must not grow afterwards.
    if (slots_.empty() && !desc_.blocks.empty()) {
        slots_.reserve(desc_.blocks.size());
        for (const BlockSpec& blockSpec : desc_.blocks)
            slots_.push_back(Slot{&blockSpec, {}});
    }
    return slots_;
}

std::vector<RegImage>& FamilyFrame::BlocksOf(const Slot& slot) const
{
    // The cast lets const look-ups fill the blocks on first use; the slots live in the mutable
    // slots_.
    Slot& s = const_cast<Slot&>(slot);
    // Defaults are applied only while the vector is empty, so later calls do not overwrite edited
    // values. A count of zero leaves it empty.
    if (s.blocks.empty() && s.blockSpec->count > 0) {
        s.blocks.resize(static_cast<std::size_t>(s.blockSpec->count));
        ApplyDefaults(s);
    }
    return s.blocks;
}

void FamilyFrame::ApplyDefaults(Slot& slot)
{
    // Zeroing comes first, so a kind's reset starts from a clean block and no earlier value
    // survives. A kind without a reset leaves the blocks all zero.
    std::fill(slot.blocks.begin(), slot.blocks.end(), RegImage{});
    if (slot.blockSpec->kind && slot.blockSpec->kind->reset)
        for (std::size_t i = 0; i < slot.blocks.size(); ++i)
            slot.blockSpec->kind->reset(slot.blocks[i], static_cast<int>(i));
}

std::string FamilyFrame::InstanceName(const BlockSpec& blockSpec, int instance)
{
    // A name table wins over the entry pattern and is indexed unchecked, so the instance must be
    // below the spec's count. Otherwise "UART%d" with instance 3 gives "UART3", and a pattern
    // without "%d" gives the same name for every instance.
    if (blockSpec.names)
        return blockSpec.names[instance];
    if (!blockSpec.entry)
        return {};
    const std::string entry = blockSpec.entry;
    const std::size_t at = entry.find("%d");
    if (at == std::string::npos)
        return entry;
    return entry.substr(0, at) + std::to_string(instance) + entry.substr(at + 2);
}

const FamilyFrame::Slot* FamilyFrame::FindSlot(const std::string& id) const
{
    for (const Slot& slot : Slots())
        if (id == slot.blockSpec->id)
            return &slot;
    return nullptr;
}

FamilyFrame::Slot* FamilyFrame::FindSlot(const std::string& id)
{
    // as_const picks the const overload; without it this function would call itself endlessly.
    return const_cast<Slot*>(std::as_const(*this).FindSlot(id));
}

const BlockSpec* FamilyFrame::SpecOf(const std::string& id) const
{
    const Slot* slot = FindSlot(id);
    return slot ? slot->blockSpec : nullptr;
}

std::span<RegImage> FamilyFrame::Blocks(const std::string& id)
{
    // Asking for blocks also makes them, with their defaults, if this is the first use. An unknown
    // id gives an empty span, which Block then turns into nullptr for every instance.
    Slot* slot = FindSlot(id);
    return slot ? std::span<RegImage>(BlocksOf(*slot)) : std::span<RegImage>();
}

std::span<const RegImage> FamilyFrame::Blocks(const std::string& id) const
{
    const Slot* slot = FindSlot(id);
    return slot ? std::span<const RegImage>(BlocksOf(*slot)) : std::span<const RegImage>();
}

RegImage* FamilyFrame::Block(const std::string& id, int instance)
{
    const std::span<RegImage> blocks = Blocks(id);
    if (instance < 0 || instance >= static_cast<int>(blocks.size()))
        return nullptr;
    return &blocks[static_cast<std::size_t>(instance)];
}

const RegImage* FamilyFrame::Block(const std::string& id, int instance) const
{
    return const_cast<FamilyFrame*>(this)->Block(id, instance);
}

// ---- Defaults and peripheral list -----------------------------------------------------------

void FamilyFrame::ResetDefaults()
{
    // Goes through slots_ rather than Slots(), so a reset does not create slots; blocks made later
    // receive their defaults in BlocksOf.
    for (Slot& slot : slots_)
        ApplyDefaults(slot);
    typed_.clear();
}

void FamilyFrame::BuildPeriList()
{
    peris.clear();
    peris.shrink_to_fit();
    for (const char* const* def = desc_.periDefinitions; def && *def; ++def)
        AddPeriDefinition(*def);
}

// ---- Page dispatch ---------------------------------------------------------------------------

const std::string* FamilyFrame::SelectedEntryName() const
{
    // The selection is an index into peris and may be out of range for the present list. The
    // returned pointer refers into that list, so it must not be kept across BuildPeriList.
    const int selected = Context().selectedEntry;
    if (selected < 0 || selected >= static_cast<int>(peris.size()))
        return nullptr;
    return &peris[static_cast<std::size_t>(selected)].name;
}

int FamilyFrame::PortOfEntry(const std::string& name) const
{
    // "GPIO-C" gives 2 when lastPort is 'C' or later. A lastPort of 0 ends the loop at once, so
    // the family has no port entries.
    for (char letter = 'A'; letter <= desc_.lastPort; ++letter)
        if (EqualsNoCase(name, std::string("GPIO-") + letter))
            return letter - 'A';
    return -1;
}

bool FamilyFrame::FindEntry(const std::string& name, Slot*& slot, int& instance)
{
    // The listed blocks by their entry names in lower case, made once: the slots never change.
    if (entryIndex_.empty()) {
        std::vector<Slot>& slots = Slots();
        for (std::size_t s = 0; s < slots.size(); ++s) {
            // Blocks with neither a pattern nor names are not selectable; without this skip they
            // would be indexed under an empty name.
            if (!slots[s].blockSpec->entry && !slots[s].blockSpec->names)
                continue;
            for (int i = 0; i < slots[s].blockSpec->count; ++i)
                entryIndex_.emplace(LowerAscii(InstanceName(*slots[s].blockSpec, i)), std::pair{s, i});
        }
    }
    // On a miss, slot and instance keep the values the caller gave them.
    const auto found = entryIndex_.find(LowerAscii(name));
    if (found == entryIndex_.end())
        return false;
    slot = &Slots()[found->second.first];
    instance = found->second.second;
    return true;
}

const NamedPage* FamilyFrame::FindNamedPage(const std::string& name) const
{
    for (const NamedPage& page : desc_.pages)
        if (EqualsNoCase(name, page.entry))
            return &page;
    return nullptr;
}

bool FamilyFrame::BuildPeriGrid(PropertyGrid* grid)
{
    if (!grid)
        return true;
    // The grid is cleared before the selection is checked, so having no valid selection leaves it
    // empty rather than showing the previous page.
    grid->removeAll();
    if (const std::string* name = SelectedEntryName())
        BuildPage(FindPage(*name), grid);
    return true;
}

void FamilyFrame::BuildKindPage(const Kind& kind, PropertyGrid* grid, RegImage& block, int instance)
{
    // The kind's own function takes precedence over the field table; a kind with neither adds
    // nothing to the grid.
    if (kind.build)
        kind.build(*this, grid, block, instance);
    else if (kind.fields)
        BuildFieldGrid(grid, block, kind.fields);
}

void FamilyFrame::RefreshKindPage(const Kind& kind, PropertyGrid* grid, RegImage& block, int instance)
{
    if (kind.refresh)
        kind.refresh(*this, grid, block, instance);
    else if (kind.fields)
        RefreshFieldGrid(grid, block, kind.fields);
}

bool FamilyFrame::OnPeriPropChanged(Property* prop)
{
    const std::string* name = SelectedEntryName();
    if (!prop || !name)
        return true;
    // The edit carries both the text and the option index, so it serves typed and chosen items
    // alike. The result of ApplyEdit is not passed on: a refused text also returns true.
    ApplyEdit(FindPage(*name), PageEdit{prop->parentName(), prop->name(), prop->valueText(), GetOptionIndex(prop)});
    return true;
}

bool FamilyFrame::RefreshPeriGrid(PropertyGrid* grid)
{
    const std::string* name = SelectedEntryName();
    if (grid && name)
        RefreshPage(FindPage(*name), grid);
    return true;
}

// ---- Orders ----------------------------------------------------------------------------------

void FamilyFrame::RunStep(const FamilyStep& step, bool check)
{
    // An own step runs whatever `check` says, and its result is ignored, so the order carries on
    // to the next step.
    if (step.own) {
        step.own(*this);
        return;
    }
    const Slot* slot = step.blocks ? FindSlot(step.blocks) : nullptr;
    if (!slot || !slot->blockSpec->kind)
        return;
    const Kind& kind = *slot->blockSpec->kind;
    // A kind without a check does nothing in a check run: the second condition keeps it from
    // falling through to derive.
    if (check && kind.check)
        kind.check(*this, *slot->blockSpec);
    else if (!check && kind.derive)
        kind.derive(*this, *slot->blockSpec);
}

bool FamilyFrame::RecalcDerived()
{
    // The listed order is the order of computation, so a step that reads another's result must
    // come after it in the description.
    for (const FamilyStep& step : desc_.recompute)
        RunStep(step, false);
    return true;
}

std::string FamilyFrame::ClockSetting(ClockRef clock) const
{
    switch (clock.name) {
    case Clock::Mclk: return "MCLK";
    case Clock::Hclk: return "HCLK";
    case Clock::Pclk: return "PCLK";
    default: return {};
    }
}

double FamilyFrame::ClockHz(ClockRef) const
{
    // A family that does not override this reports every clock as 0 Hz.
    return 0.0;
}

void FamilyFrame::AddOptionDefines(int instance)
{
    const BlockSpec* blockSpec = SpecOf("OPTION");
    const RegImage* block = Block("OPTION", instance);
    // The list is assigned afresh, not appended to, so repeated recomputation does not pile up
    // defines.
    defines = blockSpec && blockSpec->kind && block ? OptionDefineList(classDefines, blockSpec->kind->fields, *block)
                                                     : classDefines;
}

// Static, so that its address fits the plain function pointer FamilyStep::own.
bool FamilyFrame::OptionDefinesStep(FamilyFrame& family)
{
    family.AddOptionDefines(0);
    return true;
}

ClockRef FamilyFrame::EntryClock(const std::string& entry)
{
    const PageOf page = FindPage(entry);
    if (!page.slot)
        return {};
    const ClockRef bound = page.slot->blockSpec->clock;
    // Only selector clocks move with the instance: bound to selector 2, instance 3 gets selector
    // 5, while a bus clock keeps its index for every instance.
    return {bound.name, bound.index + (bound.name == Clock::Selector ? page.instance : 0)};
}
