// FamilyFrame: the items of a page as their declarations say (what each takes, read once), the
// edits they hand on, and settings tried one at a time on the device and put back.
#include <algorithm>
#include <cmath>

#include "PropertyGrid.h"
#include "TextUtil.h"
#include "frame/ClockViewParts.h"
#include "frame/FamilyFrame.h"

// ---- Declarations ------------------------------------------------------------------------------

const ItemSpec* FindItemSpec(ItemSpecs specs, const std::string& group, const std::string& item)
{
    // Rows are tried in order and the first match wins. A row without a group matches the item in
    // whatever group it stands, so a row for one particular group has to come before a groupless
    // row of the same item, or it is never reached. Rows with a null item are passed over.
    for (const ItemSpec& spec : specs)
        if (spec.item && EqualsNoCase(item, spec.item) && (!spec.group || EqualsNoCase(group, spec.group)))
            return &spec;
    return nullptr;
}

// Where a row has a takesNow function its answer replaces the fixed takes altogether. Callers that
// need the range in force go through here; reading spec.takes directly gives only the fixed
// declaration.
Takes TakesAt(const ItemSpec& spec, const ItemPlace& place)
{
    return spec.takesNow ? spec.takesNow(place) : spec.takes;
}


namespace {

bool IsFieldNumber(int kind)
{
    return kind == kFieldInt || kind == kFieldIntIrq || kind == kFieldIntGrey || kind == kFieldDouble ||
           kind == kFieldDouble2 || kind == kFieldDoubleGrey;
}

// The row of `fields` that shows `item` in `group`.
const PropDesc* FieldRow(const PropDesc* fields, const std::string& group, const std::string& item)
{
    // The table is flat: a group row opens a group and the rows after it belong to it until the
    // next group row. A field standing before the first group row is therefore never found, and
    // two groups of one name are both searched.
    bool inGroup = false;
    for (const PropDesc* rec = fields; rec && rec->kind != kFieldEnd; ++rec) {
        if (rec->kind == kFieldGroup)
            inGroup = EqualsNoCase(rec->name ? rec->name : "", group);
        else if (inGroup && IsFieldNumber(rec->kind) && EqualsNoCase(rec->name ? rec->name : "", item))
            return rec;
    }
    return nullptr;
}

// What a field takes, narrowed by what its item's row declares in the same number form: the
// higher low end and the lower high end, each with what the narrower side says of it.
Takes NarrowedBy(Takes field, const Takes& own)
{
    // Ends can be compared only between numbers of one form, so a row of another form, or one that
    // takes text, leaves the field's own range as it is.
    if (own.form != field.form || own.form == NumberForm::Text)
        return field;
    // With equal low ends the one that excludes its end is the narrower. A field taking 0 to 255
    // and a row taking above 0 up to 255 give low 0 with aboveLow set: 0 is out and 255 stays.
    if (own.low > field.low || (own.low == field.low && own.aboveLow)) {
        field.low = own.low;
        field.aboveLow = own.aboveLow;
    }
    // The unit travels with the high end, so the two always come from the same side. At equal high
    // ends the field keeps its own unit.
    if (own.high < field.high) {
        field.high = own.high;
        field.unit = own.unit;
    }
    return field;
}

}  // namespace

// Resolves an entry's name in a fixed order: the clock page, a port, a named page, then a block
// instance. Except for a port, the entry is rewritten in its declared spelling, so keys built from
// it by TypedKey do not depend on the case the caller used.
FamilyFrame::PageOf FamilyFrame::FindPage(const std::string& entry)
{
    PageOf page;
    page.entry = entry;
    if (EqualsNoCase(entry, "Clock")) {
        page.page = &desc_.clockPage;
        page.entry = "Clock";
    } else if (const int port = PortOfEntry(entry); port >= 0) {
        page.page = &desc_.portPage;
        page.index = port;
    } else if (const NamedPage* named = FindNamedPage(entry)) {
        page.page = &named->page;
        page.index = named->index;
        page.entry = named->entry;
    } else if (!FindEntry(entry, page.slot, page.instance) || !page.slot->blockSpec->kind) {
        // FindEntry may have found a slot whose block has no kind, hence no page. Clearing the
        // slot leaves neither a page nor a slot, which callers take as not found.
        page.slot = nullptr;
    } else {
        page.entry = InstanceName(*page.slot->blockSpec, page.instance);
    }
    return page;
}

ItemPlace FamilyFrame::PlaceOf(const PageOf& page)
{
    // A page without a slot has no block behind it, so the place carries only the frame and the
    // page's index. Otherwise it points at the live block, not a copy, and a takesNow function
    // sees the settings of the moment.
    if (!page.slot)
        return ItemPlace{*this, nullptr, nullptr, page.index};
    return ItemPlace{*this, page.slot->blockSpec, &BlocksOf(*page.slot)[static_cast<std::size_t>(page.instance)],
                     page.instance};
}

// A port page's pins take a comment, any text.
constexpr ItemSpec kPortPageItems[] = {{.item = "Comment", .takes = AnyText()}};

ItemSpecs FamilyFrame::SpecsOf(const PageOf& page) const
{
    // The built-in row stands in only while the family declares no items for its port page; a
    // single declared item replaces it.
    if (page.page == &desc_.portPage && page.page->items.empty())
        return kPortPageItems;
    if (page.page)
        return page.page->items;
    return page.kind() ? page.kind()->items : ItemSpecs{};
}

std::optional<ItemSpec> FamilyFrame::DeclaredOn(const PageOf& page, const std::string& group,
                                                const std::string& item) const
{
    // The row is copied here, so the narrowing below changes this answer and never the declaration
    // table.
    std::optional<ItemSpec> spec;
    if (const ItemSpec* row = FindItemSpec(SpecsOf(page), group, item))
        spec = *row;
    const PropDesc* fields = page.kind() ? page.kind()->fields : nullptr;
    if (page.page && page.page->fields)
        fields = page.page->fields(const_cast<FamilyFrame&>(*this), page.index);
    // A field's row says what its item takes; the item's row may add its quantity, and narrow
    // the range (a divisor takes no 0, which its field holds; a crystal's frequency is a part's).
    if (const PropDesc* rec = FieldRow(fields, group, item)) {
        // A field without an item row still gets a spec, made from the field alone.
        if (!spec)
            spec = ItemSpec{};
        const Takes own = spec->takes;
        spec->takes = NarrowedBy(TakesOfField(*rec), own);
        // TakesAt prefers takesNow over takes, so leaving it set would throw away the range just
        // narrowed.
        spec->takesNow = nullptr;
    }
    return spec;
}

std::optional<ItemSpec> FamilyFrame::DeclaredItem(const std::string& entry, const std::string& group,
                                                  const std::string& item)
{
    const PageOf page = FindPage(entry);
    return page ? DeclaredOn(page, group, item) : std::nullopt;
}

void FamilyFrame::BuildPage(const PageOf& page, PropertyGrid* grid)
{
    if (page.page) {
        if (page.page->build)
            page.page->build(*this, grid, page.index);
    } else if (page.kind()) {
        BuildKindPage(*page.kind(), grid, BlocksOf(*page.slot)[static_cast<std::size_t>(page.instance)], page.instance);
    }
    // The acceptances go on last because DeclareItems walks the items the build has just put into
    // the grid. RefreshPage does it again, since a range from takesNow can change with the
    // settings.
    DeclareItems(page, grid);
}

void FamilyFrame::RefreshPage(const PageOf& page, PropertyGrid* grid)
{
    if (page.page == &desc_.portPage && !page.page->refresh) {
        RefreshPinGrid(grid);
    } else if (page.page) {
        if (page.page->refresh)
            page.page->refresh(*this, grid, page.index);
    } else if (page.kind()) {
        RefreshKindPage(*page.kind(), grid, BlocksOf(*page.slot)[static_cast<std::size_t>(page.instance)],
                        page.instance);
    }
    DeclareItems(page, grid);
}

void FamilyFrame::DeclareItems(const PageOf& page, PropertyGrid* grid)
{
    if (!grid)
        return;
    const ItemPlace place = PlaceOf(page);
    const ItemSpecs specs = SpecsOf(page);
    // The row's fixed form decides whether an item is a number at all, even where takesNow
    // supplies the range. A row with a takesNow function must therefore still declare a number
    // form in takes, or its range is never applied here.
    const auto declare = [&](Property* item) {
        if (item->kind() != PropertyKind::Text)
            return;
        // A field engine item has its field's acceptance already.
        const ItemSpec* row = FindItemSpec(specs, item->parentName(), item->name());
        if (!row || row->takes.form == NumberForm::Text)
            return;
        // The row alone is not enough: DeclaredOn also narrows it by the field of the same name,
        // so the grid accepts the same range that ApplyEdit checks.
        if (const std::optional<ItemSpec> spec = DeclaredOn(page, item->parentName(), item->name()))
            item->setAcceptance(AcceptanceOf(item->name(), TakesAt(*spec, place)));
    };
    // The grid is walked two levels deep, top-level items and the items of each group. Anything
    // nested deeper gets no acceptance from here.
    for (int g = 0; g < grid->topLevelCount(); ++g) {
        Property* top = grid->topLevel(g);
        if (top->kind() != PropertyKind::Group) {
            declare(top);
            continue;
        }
        for (int i = 0; i < top->subItemCount(); ++i)
            declare(top->subItem(i));
    }
}

// Checks a number, marks the item as typed, then hands the edit to the page or the kind. A number
// outside the range is turned down before anything is marked or changed. True means that the edit
// was taken, not that a setting changed: a page without a change function also returns true.
bool FamilyFrame::ApplyEdit(const PageOf& page, PageEdit edit)
{
    if (const std::optional<ItemSpec> spec = DeclaredOn(page, edit.group, edit.item);
        spec && spec->takes.form != NumberForm::Text) {
        const std::optional<double> number = ReadTaken(TakesAt(*spec, PlaceOf(page)), edit.value);
        if (!number)
            return false;
        // The number goes along with the text, and read tells the change function that it is
        // there. Items that take text arrive with read left as the caller had it.
        edit.number = *number;
        edit.read = true;
    }
    // What the user typed is marked as the edit is taken, whatever the value.
    if (const std::string key = TypedKey(page, edit.group, edit.item); !key.empty())
        typed_.insert(key);
    if (page.page) {
        if (page.page->change)
            page.page->change(*this, edit, page.index);
        return true;
    }
    const Kind* kind = page.kind();
    if (!kind)
        return false;
    // This is a reference to the device's own block, so the edit lands in the live settings. A
    // kind's change function comes before its field table; the table's path works from the text
    // and the choice index, not from edit.number.
    RegImage& block = BlocksOf(*page.slot)[static_cast<std::size_t>(page.instance)];
    if (kind->change)
        kind->change(*this, block, edit, page.instance);
    else if (kind->fields)
        ApplyFieldEdit(edit.group, edit.item, edit.value, block, kind->fields, edit.choice);
    return true;
}

// ---- What the user typed -------------------------------------------------------------------------

std::string FamilyFrame::TypedKey(const PageOf& page, const std::string& group, const std::string& item) const
{
    if (!page)
        return {};
    const ItemSpec* row = FindItemSpec(SpecsOf(page), group, item);
    if (!row || !IsJudged(row->quantity))
        return {};
    // The key uses the row's spelling of group and item, so edits differing only in case share one
    // mark. A row with group "Timer" and item "Period" on the entry "Clock" gives
    // "Clock|Timer|Period". A groupless row leaves the middle empty, so the same item in several
    // groups has one mark between them.
    return page.entry + "|" + (row->group ? row->group : "") + "|" + row->item;
}

bool FamilyFrame::Typed(const std::string& entry, const std::string& group, const std::string& item) const
{
    const std::string key = TypedKey(const_cast<FamilyFrame*>(this)->FindPage(entry), group, item);
    return !key.empty() && typed_.count(key) > 0;
}

void FamilyFrame::MarkTyped(const std::string& entry, const std::string& group, const std::string& item)
{
    if (const std::string key = TypedKey(FindPage(entry), group, item); !key.empty())
        typed_.insert(key);
}

// An edit made in a box of the clock view takes the same way as one made on the clock page: the
// same declaration gives the box its range, and ApplyEdit reads the text again and marks it as
// typed. False means that nothing was applied.
bool FamilyFrame::ClockBoxEdit(IClockView& view, int id, const std::string& shown, const std::string& group,
                               const std::string& item)
{
    const PageOf page = FindPage("Clock");
    const std::optional<ItemSpec> spec = page ? DeclaredOn(page, group, item) : std::nullopt;
    if (!spec)
        return false;
    const std::optional<std::string> typed =
        TypedClockEdit(view, id, shown, AcceptanceOf(item, TakesAt(*spec, PlaceOf(page))));
    return typed && ApplyEdit(page, PageEdit{group, item, *typed, 0});
}

std::vector<std::string> FamilyFrame::PageEntries() const
{
    std::vector<std::string> entries{"Clock"};
    for (const NamedPage& page : desc_.pages)
        entries.push_back(page.entry);
    for (const Slot& slot : Slots()) {
        const BlockSpec& blocks = *slot.blockSpec;
        // Only blocks with a kind have a page, the same condition FindPage sets, and those with
        // neither an entry nor names have nothing to be listed under.
        if (blocks.kind && (blocks.entry || blocks.names))
            for (int i = 0; i < blocks.count; ++i)
                entries.push_back(InstanceName(blocks, i));
    }
    return entries;
}

// ---- Trying settings -----------------------------------------------------------------------------

FamilyFrame::SettingsKept FamilyFrame::KeepSettings() const
{
    // Copies every slot's blocks in the order of Slots(), the clock items, the family's own
    // settings and the typed marks. PutBack pairs the blocks by position, so the slots must keep
    // their order and their block counts between the two calls.
    SettingsKept kept;
    for (const Slot& slot : Slots())
        kept.blocks.push_back(BlocksOf(slot));
    kept.clockItems.assign(std::begin(clockItems), std::end(clockItems));
    kept.own = OwnSettings();
    kept.typed = typed_;
    return kept;
}

void FamilyFrame::PutBack(const SettingsKept& kept)
{
    std::vector<Slot>& slots = Slots();
    for (std::size_t s = 0; s < slots.size() && s < kept.blocks.size(); ++s) {
        std::vector<RegImage>& blocks = BlocksOf(slots[s]);
        // In place: a check that holds a block while it tries settings holds it still.
        std::copy(kept.blocks[s].begin(), kept.blocks[s].end(), blocks.begin());
    }
    std::copy(kept.clockItems.begin(), kept.clockItems.end(), std::begin(clockItems));
    if (kept.own.has_value())
        SetOwnSettings(kept.own);
    // The typed marks go back too, so an edit that was only tried does not count as the user's.
    // Nothing is recalculated here; a caller that needs derived values afresh calls RecalcDerived,
    // as TryEach does.
    typed_ = kept.typed;
}

namespace {

// The text of a number as it would be typed.
std::string NumberText(double v)
{
    // Nine decimals always leave a point in the text, which keeps the stripping of zeros out of
    // the whole part: 100 becomes "100.000000000", then "100.", then "100". A size below half of
    // the ninth decimal comes out as 0.
    std::string text = Sprintf("%.9f", v);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// Whether the page shows `name` in more than one group: it is then named with its group.
bool Repeated(const PropertyGrid& grid, const std::string& name)
{
    int seen = 0;
    for (int g = 0; g < grid.topLevelCount(); ++g) {
        const Property* top = grid.topLevel(g);
        for (int i = 0; i < top->subItemCount(); ++i)
            if (EqualsNoCase(top->subItem(i)->name(), name))
                ++seen;
    }
    return seen > 1;
}

}  // namespace

std::string NamedWithRange(const std::string& item, const Takes& takes)
{
    const std::string low = NumberText(takes.low), high = NumberText(takes.high);
    // A name that already states the range in the page's own style is left alone: "Divisor
    // (1~256)" stays, while "Divisor" becomes "Divisor (1 to 256)".
    if (item.find("(" + low + "~" + high + ")") != std::string::npos)
        return item;
    return item + " (" + low + " to " + high + ")";
}

void FamilyFrame::LookAtPage(const PageOf& page, const std::function<void(const PropertyGrid&)>& look)
{
    // The page as a select shows it; a page build may fill in its block, so it is put back.
    const SettingsKept kept = KeepSettings();
    // A count rather than a flag, so that a try within another leaves the outer one still marked.
    // It drops only after the settings are back.
    ++trying_;
    PropertyGrid grid;
    BuildPage(page, &grid);
    RefreshPage(page, &grid);
    look(grid);
    PutBack(kept);
    --trying_;
}

// Lists the single edits that could be made on a page from its present state, without applying
// them; TryEach does that. With ends set, whole numbers are also offered their lowest and highest
// values.
std::vector<FamilyFrame::PageSetting> FamilyFrame::SettingsOf(const std::string& entry, bool ends)
{
    std::vector<PageSetting> settings;
    const PageOf page = FindPage(entry);
    if (!page)
        return settings;
    LookAtPage(page, [&](const PropertyGrid& grid) {
        const ItemPlace place = PlaceOf(page);
        const auto add = [&](const Property& item) {
            if (!item.visible() || !item.enabled())
                return;
            const std::string group = item.parentName();
            const std::string name = Repeated(grid, item.name()) ? group + " " + item.name() : item.name();
            const std::optional<ItemSpec> spec = DeclaredOn(page, group, item.name());
            // Items declared as a mode are left out of the offers.
            if (spec && spec->mode)
                return;
            if (item.kind() == PropertyKind::Choice) {
                // Every option but the one shown is offered, with its index as the edit's choice.
                // The closing true marks the setting as a choice, which makes TryEach check the
                // page it leads to.
                const std::string shown = item.valueText();
                for (int k = 0; k < item.optionCount(); ++k)
                    if (item.option(k) != shown)
                        settings.push_back({entry, group, item.name(), name + " " + item.option(k),
                                            PageEdit{group, item.name(), item.option(k), k}, true});
                return;
            }
            if (item.kind() != PropertyKind::Text || !spec || spec->takes.form == NumberForm::Text)
                return;
            const Takes takes = TakesAt(*spec, place);
            // The present value may lie outside the range, as a divisor of 0 does, and is still
            // needed here: the steps start from it, and the case below its low end is handled
            // apart.
            const std::optional<double> now = ReadNumber(takes, item.valueText());
            if (!now)
                return;
            const bool rate = IsRate(spec->quantity);
            const bool fraction = takes.form == NumberForm::Fraction;
            // A fraction is doubled and halved, a whole number moved by one: 12.5 is offered 25
            // and 6.25, and 8 is offered 9 and 7. For a rate the larger value is worded as faster.
            const double up = fraction ? *now * 2 : *now + 1, down = fraction ? *now / 2 : *now - 1;
            const auto offer = [&](double v, const char* side) {
                const std::string text =
                    takes.form == NumberForm::Hex ? Sprintf("%llX", static_cast<unsigned long long>(v)) : NumberText(v);
                // A step that leaves the range is dropped silently: at 1 in a range of 1 to 256
                // only the larger value 2 is offered.
                if (ReadTaken(takes, text))
                    settings.push_back({entry, group, item.name(), std::string(side) + " " + name,
                                        PageEdit{group, item.name(), text, 0, v}});
            };
            // A number below what the item takes (a divisor of 0 a new project has) is set to what
            // it takes, named with its range.
            if (*now < takes.low && takes.low > -Takes::kNoEnd && takes.high < Takes::kNoEnd) {
                // For a range of 1 to 256 holding 0, the single offer sets 1 and is named like
                // "Divisor (1 to 256)". A step of one either way would say less than the range
                // does.
                const double least = takes.aboveLow ? (fraction ? takes.low + 1 : takes.low + 1) : takes.low;
                settings.push_back({entry, group, item.name(), NamedWithRange(name, takes),
                                    PageEdit{group, item.name(), NumberText(least), 0, least}});
            } else if (!fraction || *now > 0) {
                // A fraction of 0 does not get here, as doubling or halving it would give 0 again.
                offer(up, rate ? "a faster" : "a larger");
                offer(down, rate ? "a slower" : "a smaller");
            }
            // A whole number's ends, where they are more than a step away.
            if (ends && !fraction && takes.low > -Takes::kNoEnd && takes.high < Takes::kNoEnd)
                for (const double end : {takes.aboveLow ? takes.low + 1 : takes.low, takes.high}) {
                    const std::string text = takes.form == NumberForm::Hex
                                                 ? Sprintf("%llX", static_cast<unsigned long long>(end))
                                                 : NumberText(end);
                    // An end one step away has been offered already. In a range of 1 to 256, a
                    // present 8 adds both 1 and 256, while a present 2 adds only 256.
                    if (std::fabs(end - *now) > 1 && ReadTaken(takes, text))
                        settings.push_back({entry, group, item.name(), name + " " + text,
                                            PageEdit{group, item.name(), text, 0, end}});
                }
        };
        for (int g = 0; g < grid.topLevelCount(); ++g) {
            const Property* top = grid.topLevel(g);
            if (top->kind() != PropertyKind::Group) {
                add(*top);
            } else if (top->visible()) {
                for (int i = 0; i < top->subItemCount(); ++i)
                    add(*top->subItem(i));
            }
        }
    });
    return settings;
}

// Turns the given values into edits of one text item, as if each had been typed. Values the item
// does not take are left out, and the list is empty when the item is hidden, disabled or not a
// number. The settings carry no name, so they are for trying rather than for telling.
std::vector<FamilyFrame::PageSetting> FamilyFrame::TypedFurther(const std::string& entry, const std::string& group,
                                                                 const std::string& name,
                                                                 std::initializer_list<double> values)
{
    std::vector<PageSetting> settings;
    const PageOf page = FindPage(entry);
    if (!page)
        return settings;
    LookAtPage(page, [&](const PropertyGrid& grid) {
        const Property* item = group.empty() ? grid.findItem(name) : grid.findItem(group, name);
        const std::optional<ItemSpec> spec =
            item && item->visible() && item->enabled() && item->kind() == PropertyKind::Text
                ? DeclaredOn(page, item->parentName(), name)
                : std::nullopt;
        if (spec && spec->takes.form != NumberForm::Text) {
            const Takes takes = TakesAt(*spec, PlaceOf(page));
            for (const double v : values) {
                // An infinity or a NaN has no text the item could take and cannot be cast for the
                // hex form.
                if (!std::isfinite(v))
                    continue;
                const bool fraction = takes.form == NumberForm::Fraction;
                // Whole-number forms are rounded first, so 10.4 is tried as "10" where a fraction
                // keeps "10.4". A hex value is also held at 0 or more, since casting a negative
                // one to an unsigned type is undefined.
                const std::string text =
                    takes.form == NumberForm::Hex
                        ? Sprintf("%llX", static_cast<unsigned long long>(std::max(0.0, std::round(v))))
                        : NumberText(fraction ? v : std::round(v));
                // The edit carries the number read back from the text, so it agrees with what
                // typing that text would give.
                if (const std::optional<double> read = ReadTaken(takes, text))
                    settings.push_back(
                        {entry, item->parentName(), name, {}, PageEdit{item->parentName(), name, text, 0, *read}});
            }
        }
    });
    return settings;
}

// Builds the page in a grid of its own and returns the item's value and an outline of what is
// shown. The build may write into the block and nothing is put back here, so a caller that is
// trying settings keeps and restores them around the call.
FamilyFrame::PageLook FamilyFrame::LookAt(const std::string& entry, const std::string& group, const std::string& item)
{
    const PageOf page = FindPage(entry);
    PropertyGrid grid;
    BuildPage(page, &grid);
    RefreshPage(page, &grid);
    PageLook look;
    for (int g = 0; g < grid.topLevelCount(); ++g) {
        const Property* top = grid.topLevel(g);
        // Two groups of a page may have one name (the TQ4D25x's two "MCCR6").
        const bool inGroup = top->kind() == PropertyKind::Group && (group.empty() || EqualsNoCase(top->name(), group));
        if (top->kind() != PropertyKind::Group && group.empty() && look.value.empty() && EqualsNoCase(top->name(), item))
            look.value = top->valueText();
        // The search goes on until a value is not empty, so with two groups of one name the first
        // that gives text counts. Hidden items are read as well; only the layout below leaves them
        // out.
        for (int i = 0; inGroup && look.value.empty() && i < top->subItemCount(); ++i)
            if (EqualsNoCase(top->subItem(i)->name(), item))
                look.value = top->subItem(i)->valueText();
        if (!top->visible())
            continue;
        // The outline holds names only, so two pages compare equal when they show the same groups
        // and enabled items, whatever the values in them.
        look.layout += top->name() + "\n";
        for (int i = 0; i < top->subItemCount(); ++i)
            if (const Property* shown = top->subItem(i); shown->visible() && shown->enabled())
                look.layout += "  " + shown->name() + "\n";
    }
    return look;
}

// Applies each setting on its own to the live device, recalculates, lets look judge the result and
// restores the settings before the next. With sameLayout, all the choices must belong to one
// entry, because the layout to compare with is taken once, from the first that needs it.
void FamilyFrame::TryEach(const std::vector<PageSetting>& settings, const Look& look, bool sameLayout)
{
    if (settings.empty())
        return;
    const SettingsKept kept = KeepSettings();
    ++trying_;
    std::string layout;
    for (const PageSetting& setting : settings) {
        if (const PageOf page = FindPage(setting.entry); page && ApplyEdit(page, setting.edit)) {
            RecalcDerived();
            // A setting that makes the entry another thing (a mode with other items) is no way
            // to get what was typed of this one; the page is built only for a setting kept.
            const auto keepsLayout = [&] {
                if (!setting.choice)
                    return true;
                // LookAt may write into the block, so the tried state is saved and put back; look
                // may go on judging the device after asking.
                const SettingsKept tried = KeepSettings();
                const PageLook now = LookAt(setting.entry, setting.group, setting.item);
                PutBack(tried);
                // A choice that the rebuilt page does not show as chosen did not hold, and is
                // refused in either case. Without sameLayout that is the whole test.
                if (!EqualsNoCase(now.value, setting.edit.value) || !sameLayout)
                    return EqualsNoCase(now.value, setting.edit.value);
                // The layout to compare with is that of the untouched settings, so they go back
                // for a moment, and the tried ones return before the answer is given.
                PutBack(kept);
                if (layout.empty())
                    layout = LookAt(setting.entry).layout;
                PutBack(tried);
                return now.layout == layout;
            };
            look(setting, keepsLayout);
        }
        // This runs after a refused edit too, so each setting starts from the same state and no
        // effects add up.
        PutBack(kept);
    }
    // PutBack restores settings but not what is derived from them. One recalculation at the end is
    // enough, since each setting applied above recalculates for itself.
    RecalcDerived();
    --trying_;
}

// Finds up to three settings under which holds() is true, first on the entry's own page, then on
// the clock page if the first gave none. The own page must keep its layout; the clock page may
// change its own.
std::vector<std::string> FamilyFrame::SettingsWhere(const std::string& entry, const std::function<bool()>& holds,
                                                    const std::string& same, bool ownPageOnly)
{
    std::vector<std::string> named, items;
    const auto look = [&](const std::string& page, bool own) {
        TryEach(SettingsOf(page), [&](const PageSetting& s, const std::function<bool()>& keepsLayout) {
            const std::string item = s.group + "\n" + s.item;
            // The order keeps the work down: the count and the one-setting-per-item test cost
            // little, holds() judges the device as tried, and keepsLayout, which builds pages,
            // comes last.
            if (named.size() < 3 && std::find(items.begin(), items.end(), item) == items.end() && holds() &&
                keepsLayout()) {
                items.push_back(item);
                named.push_back(s.named);
            }
        }, own);
    };
    if (!EqualsNoCase(entry, "Clock"))
        look(entry, true);
    if (!named.empty() || ownPageOnly)
        return named;
    // Results for the clock page are remembered only during a check and only under a key. Callers
    // must give the same key only to conditions with the same answer, as a later call gets the
    // stored list without holds() being asked. An empty list is remembered too.
    const bool kept = checking_ && !same.empty();
    if (kept)
        if (const auto found = clockPageFound_.find(same); found != clockPageFound_.end())
            return found->second;
    look("Clock", false);
    if (kept)
        clockPageFound_[same] = named;
    return named;
}

// Two settings read "set a larger Period or a slower Clock"; an empty list gives an empty text,
// without the "set".
std::string FamilyFrame::SetText(const std::vector<std::string>& settings)
{
    std::string text;
    for (const std::string& s : settings)
        text += (text.empty() ? "set " : " or ") + s;
    return text;
}
