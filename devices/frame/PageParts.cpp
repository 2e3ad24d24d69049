// Pieces the code-built pages of the TQ6B50x-variant kinds share.
#include "frame/PageParts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "CDev_Parent.h"
#include "EditAcceptance.h"
#include "PropertyGrid.h"
#include "TextUtil.h"
#include "frame/FamilyFrame.h"
#include "frame/KindSteps.h"

namespace pages {

// ---- Page builder ------------------------------------------------------------------------------

PageBuilder::PageBuilder(PropertyGrid* grid) : grid_(grid) {}

// Ends the page by adding the last open group, which no later Group call would flush. The grid
// pointer is used here, so the grid must still exist when the builder goes out of scope.
PageBuilder::~PageBuilder() { Close(); }

void PageBuilder::Close()
{
    // The move leaves group_ null, so a second Close adds nothing. With a null grid the group
    // stays here and is freed with the builder or when the next group replaces it.
    if (group_ && grid_)
        AddGroup(grid_, std::move(group_));
}

// Call this before adding items: Text, Hex and the number items add nothing while no group is
// open, and Choice and TwoState hand on the group pointer unchecked.
void PageBuilder::Group(const char* name)
{
    // The open group must reach the grid first, because the assignment below would destroy it with
    // its items.
    Close();
    group_ = Property::MakeGroup(name);
}

void PageBuilder::Choice(const char* name, const char* const* texts, std::uint32_t value, const char* description)
{
    std::uint32_t count = 0;
    while (texts[count])
        ++count;
    // With three texts, values 0 to 2 select themselves and a value of 7 selects index 0, so a
    // register field with an unlisted code still shows a valid choice.
    const int index = value < count ? static_cast<int>(value) : 0;
    CDev_Parent::AddOptionProperty(group_.get(), index, texts, name, description, true);
}

void PageBuilder::TwoState(const char* name, int pair, bool on)
{
    CDev_Parent::AddTwoStateProperty(group_.get(), name, pair, on ? 1 : 0);
}

void PageBuilder::Text(const char* name, const std::string& value, const char* description, bool enabled)
{
    if (group_)
        AddText(group_.get(), name, value, description, enabled);
}

void PageBuilder::Hex(const char* name, const std::string& value, const char* description, std::uint32_t largest)
{
    // The acceptance is set through the pointer AddText returns, since the group owns the item by
    // then.
    if (group_)
        AddText(group_.get(), name, value, description, true)->setAcceptance(HexAcceptance(name, largest));
}

void PageBuilder::Number(const char* name, const char* description, bool enabled)
{
    if (group_)
        AddText(group_.get(), name, Sprintf("%.6lf", 0.0), description, enabled)
            ->setAcceptance(PositiveAcceptance(name));
}

void PageBuilder::MagnitudeNumber(const char* name, const char* description)
{
    if (group_)
        AddText(group_.get(), name, Sprintf("%.6lf", 0.0), description, true)->setAcceptance(MagnitudeAcceptance(name));
}

// Shares PositiveAcceptance with Number; the extra true is what asks for a whole number. The start
// text comes from the caller instead of 0.0.
void PageBuilder::WholeRate(const char* name, const std::string& value, const char* description)
{
    if (group_)
        AddText(group_.get(), name, value, description, true)
            ->setAcceptance(PositiveAcceptance(name, true));
}

// ---- Edits -------------------------------------------------------------------------------------

std::uint32_t Field(std::uint32_t word, int shift, int width)
{
    // A shift by 32 is undefined for a 32-bit word, so a full-width field gets its mask directly.
    // Example: Field(0x1234, 4, 8) shifts to 0x123 and masks with 0xFF, giving 0x23.
    const std::uint32_t mask = width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1;
    return (word >> shift) & mask;
}

// Replaces one field and keeps the other bits. A value too large for the field loses its high bits
// and does not spill into the neighbours. Example: word 0xFFFF, shift 4, width 8, value 0x12 has
// mask 0xFF0, leaves 0xF00F and gives 0xF12F.
void SetField(std::uint32_t& word, int shift, int width, std::uint32_t value)
{
    const std::uint32_t mask = (width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1) << shift;
    word = (word & ~mask) | ((value << shift) & mask);
}

bool Bit(std::uint32_t word, int bit) { return Field(word, bit, 1) != 0; }

namespace {

// The number the frame read by the item's declaration; none for a text it did not read.
std::optional<double> NumberOf(const PageEdit& e)
{
    return e.read ? std::optional<double>(e.number) : std::nullopt;
}

// Carries out one matched row. The choice actions write at once, while the number actions leave
// the stored value alone when the text was not read or is out of range.
void ApplyRow(const EditRow& row, RegImage& b, const PageEdit& e)
{
    // Used by Field and Whole; the two flag actions test the choice index itself, so any index but
    // 0 counts alike.
    const auto choice = static_cast<std::uint32_t>(e.choice);
    switch (row.action) {
    case EditAction::Field: SetField(b.word[row.word], row.shift, row.width, choice); break;
    case EditAction::Flag: SetField(b.word[row.word], row.shift, 1, e.choice != 0); break;
    case EditAction::LowFlag: SetField(b.word[row.word], row.shift, 1, e.choice == 0); break;
    case EditAction::Whole: b.word[row.word] = choice; break;
    // The number the frame read by the item's declaration.
    case EditAction::Time:
        // The comparison also turns down a NaN, so a stored time is replaced only by a number
        // above 0.
        if (const std::optional<double> ms = NumberOf(e); ms && *ms > 0)
            b.value[row.word] = *ms;
        break;
    case EditAction::Divisor:
        // A divisor the row cannot hold is kept out, never moved to an end.
        if (const std::optional<double> n = NumberOf(e); n && *n >= 1 && *n <= row.max)
            b.word[row.word] = static_cast<std::uint32_t>(*n);
        break;
    case EditAction::Hex12:
        // Only the low 12 bits are kept: 0x1ABC is stored as 0xABC.
        if (const std::optional<double> n = NumberOf(e))
            b.word[row.word] = static_cast<std::uint32_t>(*n) & 0xFFFu;
        break;
    }
}

}  // namespace

// True means that a row claimed the edit, not that the block changed: a matched row whose number
// is refused still returns true.
bool ApplyEditRows(std::span<const EditRow> rows, RegImage& block, const PageEdit& edit)
{
    for (const EditRow& row : rows) {
        if (EqualsNoCase(edit.group, row.group) && EqualsNoCase(edit.item, row.item)) {
            ApplyRow(row, block, edit);
            // Stops at the first match, so with two rows for the same group and item the later one
            // has no effect.
            return true;
        }
    }
    return false;
}

// ---- Refresh -----------------------------------------------------------------------------------

void AddGroup(PropertyGrid* grid, std::unique_ptr<Property> group)
{
    // Must come before the move, after which this pointer is null.
    group->expand(true);
    grid->addProperty(std::move(group));
}

Property* AddText(Property* group, const std::string& name, const std::string& value, const char* help, bool enabled)
{
    auto item = Property::MakeText(name, value, help ? help : "");
    item->enable(enabled);
    // The returned pointer does not own the item; the group does, so it is valid only as long as
    // the group keeps the item.
    return group->addSubItem(std::move(item));
}

void SetItem(Property* group, int index, const std::string& text)
{
    if (Property* item = group->subItem(index))
        item->setValueText(text);
}

void SetGroupItem(PropertyGrid* grid, const char* group, int index, const std::string& text)
{
    if (!grid)
        return;
    for (int g = 0; g < grid->topLevelCount(); ++g) {
        Property* top = grid->topLevel(g);
        // The loop goes on after a match, so several groups of the same name all get the text at
        // the same index.
        if (EqualsNoCase(top->name(), group))
            SetItem(top, index, text);
    }
}

std::string TimeText(double ms) { return CDev_Parent::FormatValue3(false, nullptr, ms); }

// Divides before formatting, so 48000000 Hz is formatted as 48 MHz.
std::string FreqText(double hz) { return CDev_Parent::FormatValue3(false, "Stop", hz / 1000000.0); }

double KeptHz(double hz) { return std::isfinite(hz) ? std::round(hz * 1e6) / 1e6 : hz; }

void WriteIntervalComment(FamilyFrame& family, double ms)
{
    family.WritePeriLine("// Interval %s(ms)", CDev_Parent::FormatValue("%.3lf", false, nullptr, ms));
}

void WriteNvicLines(FamilyFrame& family, const std::string& irq, int priority, bool maskLine)
{
    // The priority line comes before the enable line, so in the generated code the interrupt
    // cannot fire with its old priority. For irq "WDT" and priority 3 it reads
    // NVIC_SetPriority(WDT_IRQn, 3);
    family.WritePeriLine("NVIC_SetPriority(%s_IRQn, %d);", irq, priority);
    family.WritePeriLine("NVIC_EnableIRQ(%s_IRQn);", irq);
    if (maskLine)
        family.WritePeriLine("HAL_INT_EInt_MaskDisable(MSK_%s);", irq);
}

}  // namespace pages
