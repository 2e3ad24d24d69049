// CPeriList: the Peripherals pane's list of the current device, its refresh and its events.
#include "CPeriList.h"

#include "AppContext.h"
#include "CDev_Parent.h"
#include "ShellSequences.h"
#include "TextUtil.h"

namespace {

// The entry an enabled entry's last failing check blames, when that one is enabled too.
const peri_pin_struct* ConflictTarget(const CDev_Parent& dev, int index)
{
    const auto& e = dev.peris[static_cast<std::size_t>(index)];
    const int target = e.errTarget;
    // A negative target stands for no blame, and the upper bound guards against an index outside
    // the list. A disabled entry has no conflict.
    if (!e.enabled || target < 0 || target >= static_cast<int>(dev.peris.size()))
        return nullptr;
    const auto& blamed = dev.peris[static_cast<std::size_t>(target)];
    // The conflict disappears as soon as the blamed entry is disabled, even though errTarget still
    // names it. An entry may also blame itself.
    return blamed.enabled ? &blamed : nullptr;
}

bool InList(const CDev_Parent& dev, int index)
{
    return index >= 0 && index < static_cast<int>(dev.peris.size());
}

} // namespace

std::string CPeriList::ItemText(const CDev_Parent& dev, int index)
{
    if (!InList(dev, index))
        return {};
    const auto& e = dev.peris[static_cast<std::size_t>(index)];
    const peri_pin_struct* blamed = ConflictTarget(dev, index);
    if (!blamed)
        return e.name;
    return Sprintf("%s Conflict ", e.name) + (e.errTarget == index ? std::string("itself") : blamed->name);
}

int CPeriList::ItemCheckState(const CDev_Parent& dev, int index)
{
    // Disabled must be ruled out first: ConflictTarget returns nullptr for such an entry too,
    // which would otherwise read as checked.
    if (!InList(dev, index) || !dev.peris[static_cast<std::size_t>(index)].enabled)
        return kPeriUnchecked;
    return ConflictTarget(dev, index) ? kPeriConflict : kPeriChecked;
}

Rgb CPeriList::ItemColour(int index)
{
    const CDev_Parent* dev = CurrentDevice();
    if (!dev || !InList(*dev, index) || !dev->peris[static_cast<std::size_t>(index)].enabled)
        return kPeriDisabledColour;
    return ConflictTarget(*dev, index) ? kPeriConflictColour : kPeriNormalColour;
}

void CPeriList::RefreshPeriList()
{
    CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return;
    const bool rebuild = g_nCurDevice != g_nPeriListDevice;
    int restore = 0;
    if (rebuild) {
        // Noted even without a widget, so the selection below is reset once per device change and
        // not on each refresh.
        g_nPeriListDevice = g_nCurDevice;
        if (widget_)
            widget_->clear();
        g_nSelPeri = 0;
    } else if (widget_) {
        restore = widget_->selection();
    }
    if (!widget_)
        return;
    const int n = static_cast<int>(dev->peris.size());
    for (int i = 0; i < n; ++i)
        ShowEntry(*dev, i, rebuild);
    // Lines beyond the device's list (a list that shrank) go, from the end.
    for (int i = widget_->count() - 1; i >= n; --i)
        widget_->deleteAt(i);
    // A selected line that no longer exists leaves nothing selected; an empty list gives -1 as
    // well.
    const int selection = restore < n ? restore : -1;
    if (rebuild || widget_->selection() != selection)
        widget_->setSelection(selection);
}

void CPeriList::ShowEntry(const CDev_Parent& dev, int index, bool rebuild)
{
    const std::string text = ItemText(dev, index);
    const int state = ItemCheckState(dev, index);
    const Rgb colour = ItemColour(index);
    // Lines are shown in ascending order, so an appended one lands at its own index. Existing
    // lines are written only where text, state or colour differs.
    const bool fresh = rebuild || index >= widget_->count();
    if (fresh)
        widget_->append(text);
    else if (widget_->text(index) != text)
        widget_->setText(index, text);
    if (fresh || widget_->checkState(index) != state)
        widget_->setCheckState(index, state);
    if (fresh || widget_->textColour(index) != colour)
        widget_->setTextColour(index, colour);
}

void CPeriList::OnSelChange(int index)
{
    // No line selected (a list being emptied) is not a peripheral to show.
    if (index < 0 || index == g_nSelPeri)
        return;
    // Stored before the sequence runs, so whatever reads g_nSelPeri there finds the new entry.
    g_nSelPeri = index;
    ShellSequences::PeripheralSelected();
}

void CPeriList::OnCheckChange(int index)
{
    // The click on a box selects its line first.
    if (widget_ && widget_->selection() != index)
        widget_->setSelection(index);
    // Called directly, so the selection is handled even if the widget reports nothing. If it did
    // report, the index already matches and this returns at once.
    OnSelChange(index);
    if (!CurrentDevice())
        return;
    ShellSequences::EntryToggled(index);
}
