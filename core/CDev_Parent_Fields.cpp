// CDev_Parent: the register-field engine (pages built, edited and refreshed from PropDesc
// tables, fields read and written by id) and the grid helpers that pages built in code share.
#include "CDev_Parent.h"
#include "TemplateFormat.h"

#include <cmath>
#include <limits>

#include "EditAcceptance.h"
#include "GpioPage.h"
#include "PropertyGrid.h"

namespace {

// A table's format filled with one value through the template formatter, whose widths and
// precisions are bounded; a format it refuses shows the plain value.
std::string FieldText(const char* format, const TemplateArg& value)
{
    std::string text;
    if (FormatTemplate(format ? format : "", value, text))
        return text;
    return value.kind == TemplateArg::Kind::Int ? std::to_string(value.i) : Sprintf("%.3f", value.d);
}

std::string FieldText(const char* format, std::uint32_t value)
{
    // The cast keeps the bits but makes the number signed, so 0xFFFFFFFF reaches the formatter as
    // -1.
    return FieldText(format, TemplateArg::Int(static_cast<std::int32_t>(value)));
}

bool IsChoice(int kind) { return kind == kFieldChoice || kind == kFieldChoiceIrq || kind == kFieldChoiceGrey; }
bool IsInt(int kind) { return kind == kFieldInt || kind == kFieldIntIrq || kind == kFieldIntGrey; }
bool IsDouble(int kind) { return kind == kFieldDouble || kind == kFieldDouble2 || kind == kFieldDoubleGrey; }

// Options a code-built page may list; a table holds at most kTableTexts.
constexpr int kMaxOptions = 1001;

// texts[index], or "" when the index lies beyond `limit` or past the end of the list (the
// first null or empty text): a value with no text of its own shows nothing.
const char* TextAt(const char* const* texts, std::int64_t index, int limit)
{
    if (!texts || index < 0 || index >= limit)
        return "";
    // The list carries no length, so each earlier entry is checked before texts[index] is read.
    // With {"A", "B", ""} and index 5 the walk stops at entry 2 and texts[5] is never touched.
    for (std::int64_t i = 0; i < index; ++i)
        if (!texts[i] || !texts[i][0])
            return "";
    // The loop checked only the entries before index, so this one may itself be the null that ends
    // the list.
    return texts[index] ? texts[index] : "";
}

// Table names and help texts may be null, and building a std::string from a null pointer is
// undefined.
const char* OrEmpty(const char* text) { return text ? text : ""; }

bool ValidWord(int index) { return index >= 0 && index < kRegWords; }

// The index is 64 bits wide so that a large unsigned field value stays positive and fails the
// limit test in TextAt instead of turning negative. Returns null without a group.
Property* AddChoice(Property* group, std::int64_t valueIndex, const char* const* texts, int limit,
                    const std::string& name, const std::string& description, bool enabled)
{
    if (!group)
        return nullptr;
    auto prop = Property::MakeChoice(name, TextAt(texts, valueIndex, limit), description);
    // Stops at the same end mark as TextAt, so an option's position equals its index in texts;
    // GetOptionIndex relies on that when it turns the shown text back into an index.
    for (int i = 0; texts && i < limit && texts[i] && texts[i][0]; ++i)
        prop->addOption(texts[i]);
    prop->allowEdit(false);
    prop->enable(enabled);
    return group->addSubItem(std::move(prop));
}

void AddFieldItem(Property* group, const RegImage& image, const PropDesc& rec)
{
    const std::string name = OrEmpty(rec.name);
    const std::string help = OrEmpty(rec.help);
    if (IsChoice(rec.kind)) {
        AddChoice(group, CDev_Parent::HeldValue(image, rec), rec.text, kTableTexts, name, help,
                  rec.kind != kFieldChoiceGrey);
        return;
    }
    std::string value;
    // For numbers text[0] is the format, not an option. An integer is built with its clamped
    // value, and a double with a formatted 0.0 until RefreshFieldGrid puts in the one from
    // image.value.
    if (IsInt(rec.kind))
        value = FieldText(rec.text[0], CDev_Parent::HeldValue(image, rec));
    else if (IsDouble(rec.kind))
        value = FieldText(rec.text[0], TemplateArg::Double(0.0));
    else
        return;
    auto prop = Property::MakeText(name, value, help);
    prop->enable(rec.kind != kFieldIntGrey && rec.kind != kFieldDoubleGrey);
    prop->setAcceptance(FieldAcceptance(rec));
    // The move leaves prop empty, so every setting has to be made before this line.
    group->addSubItem(std::move(prop));
}

void CloseGroup(PropertyGrid* grid, std::unique_ptr<Property>& group)
{
    // There is no open group before the table's first group record, nor at the end of a table
    // without groups.
    if (!group)
        return;
    group->expand(true);
    grid->addProperty(std::move(group));
}

// Writes an edited integer read in the field's base: outside the field's range it stores min; a
// text that is no such number as a whole keeps the field.
void ApplyIntEdit(RegImage& image, const PropDesc& rec, const std::string& text)
{
    const Takes takes = TakesOfField(rec);
    const std::optional<double> v = ReadNumber(takes, text);
    if (!v)
        return;
    // A count of 0 means no range of its own, only the limit of what the field takes. With min 2
    // and count 4, the values 2 to 5 pass and 6 stores 2. The test is done in double because
    // casting a negative or oversized double to an unsigned integer is undefined.
    const bool inRange = rec.count == 0 ? *v >= 0 && *v <= takes.high
                                        : *v >= rec.min && *v - rec.min < static_cast<double>(rec.count);
    CDev_Parent::WriteField(image, rec, inRange ? static_cast<std::uint32_t>(*v) : rec.min);
}

// A double is stored without a range test; the page shows "Error" for 0 and less.
void ApplyDoubleEdit(RegImage& image, const PropDesc& rec, const std::string& text)
{
    // Doubles live in image.value, apart from the register bits in image.word, so shift and width
    // play no part. Text that does not read as a number leaves the old value.
    if (const std::optional<double> v = ReadNumber(TakesOfField(rec), text); v && ValidWord(rec.word))
        image.value[rec.word] = *v;
}

} // namespace

// ---- Field values ------------------------------------------------------------------------

std::uint32_t CDev_Parent::RawValue(const RegImage& image, const PropDesc& record)
{
    if (!ValidWord(record.word))
        return 0;
    const std::uint32_t word = image.word[record.word];
    // A width outside 1 to 31 marks a field that fills the whole word, and its shift is then
    // ignored. WriteField uses the same rule, so both must change together.
    if (record.width < 1 || record.width > 31)
        return word;
    // Shifting a 32-bit word by 32 or more is undefined, so such a record reads as 0 and
    // WriteField ignores it.
    if (record.shift < 0 || record.shift > 31)
        return 0;
    // Width 3 and shift 4 give mask 7, so the word 0x50 reads as 5.
    const std::uint64_t mask = (std::uint64_t{1} << record.width) - 1;
    return static_cast<std::uint32_t>((word >> record.shift) & mask);
}

// Clamps what is read without changing the image. With min 1 and count 4, raw 0 gives 1 and raw 9
// gives 4; a count of 0 sets no upper bound.
std::uint32_t CDev_Parent::HeldValue(const RegImage& image, const PropDesc& record)
{
    const std::uint32_t raw = RawValue(image, record);
    if (raw < record.min)
        return record.min;
    // Summed in 64 bits because min plus count can pass the 32-bit limit and wrap to a small end.
    const std::uint64_t end = std::uint64_t{record.min} + record.count;
    if (record.count != 0 && raw >= end)
        return static_cast<std::uint32_t>(end - 1);
    return raw;
}

// Makes no range test: min and count are applied on reading, by HeldValue. Bits beyond the width
// are dropped, so 9 written to a 3-bit field stores 1.
void CDev_Parent::WriteField(RegImage& image, const PropDesc& record, std::uint32_t value)
{
    if (!ValidWord(record.word))
        return;
    std::uint32_t& word = image.word[record.word];
    if (record.width < 1 || record.width > 31) {
        word = value;
        return;
    }
    if (record.shift < 0 || record.shift > 31)
        return;
    // Clears the field's bits, then sets the new ones, leaving its neighbours alone. Word 0xFF
    // with width 3, shift 4 and value 2 has mask 0x70 and becomes 0xAF. Bits shifted past 31 are
    // lost in the final cast.
    const std::uint64_t mask = ((std::uint64_t{1} << record.width) - 1) << record.shift;
    const std::uint64_t bits = (std::uint64_t{value} << record.shift) & mask;
    word = static_cast<std::uint32_t>((word & ~mask) | bits);
}

const PropDesc* CDev_Parent::FindField(const PropDesc* table, int id)
{
    // The first record with the id wins, and the table must end with a kFieldEnd record, as
    // nothing else stops the walk. A null table finds nothing.
    for (const PropDesc* rec = table; rec && rec->kind != kFieldEnd; ++rec)
        if (rec->id == id)
            return rec;
    return nullptr;
}

std::uint32_t CDev_Parent::GetFieldValue(const RegImage& image, const PropDesc* table, int id)
{
    const PropDesc* rec = FindField(table, id);
    // An unknown id gives 0, which the caller cannot tell from a field that holds 0.
    return rec ? HeldValue(image, *rec) : 0;
}

void CDev_Parent::SetFieldValue(RegImage& image, const PropDesc* table, int id, std::uint32_t value)
{
    if (const PropDesc* rec = FindField(table, id))
        WriteField(image, *rec, value);
}

void CDev_Parent::SetFieldDouble(RegImage& image, const PropDesc* table, int id, double value)
{
    const PropDesc* rec = FindField(table, id);
    if (rec && ValidWord(rec->word))
        image.value[rec->word] = value;
}

// ---- Pages from tables --------------------------------------------------------------------

bool CDev_Parent::BuildFieldGrid(PropertyGrid* grid, const RegImage& image, const PropDesc* table)
{
    if (!grid || !table)
        return false;
    std::unique_ptr<Property> group;
    for (const PropDesc* rec = table; rec->kind != kFieldEnd; ++rec) {
        if (rec->kind == kFieldGroup) {
            CloseGroup(grid, group);
            group = Property::MakeGroup(OrEmpty(rec->name));
        } else if (group) {
            // A table that puts an item before its first group has nowhere to show it.
            AddFieldItem(group.get(), image, *rec);
        }
    }
    // A group joins the grid only when the next one starts, so the last group needs this call
    // after the loop.
    CloseGroup(grid, group);
    return true;
}

// Finds the field by the names shown on the page, ignoring case. Choices use choiceIndex and
// numbers use value. True means only that there was a table, not that a field matched or changed.
bool CDev_Parent::ApplyFieldEdit(const std::string& group, const std::string& item, const std::string& value,
                                 RegImage& image, const PropDesc* table, int choiceIndex)
{
    if (!table)
        return false;
    bool inGroup = false;
    for (const PropDesc* rec = table; rec->kind != kFieldEnd; ++rec) {
        if (rec->kind == kFieldGroup) {
            inGroup = EqualsNoCase(OrEmpty(rec->name), group);
            continue;
        }
        if (!inGroup || !EqualsNoCase(OrEmpty(rec->name), item))
            continue;
        // The option's index is itself the field value, with no min added: picking option 2 writes
        // 2.
        if (IsChoice(rec->kind)) {
            // Every choice of that name in the group takes the index.
            WriteField(image, *rec, static_cast<std::uint32_t>(choiceIndex));
        } else if (rec->kind == kFieldInt || rec->kind == kFieldIntIrq) {
            ApplyIntEdit(image, *rec, value);
            // Unlike a choice, a number edit ends at the first editable field of that name.
            break;
        } else if (rec->kind == kFieldDouble || rec->kind == kFieldDouble2) {
            ApplyDoubleEdit(image, *rec, value);
            break;
        }
    }
    return true;
}

namespace {

// Shows the choice a field holds now in every item of that name in the group: a value the
// program itself replaced shows at once, not at the page's next build.
void RefreshChoiceItems(PropertyGrid* grid, const std::string& group, const RegImage& image, const PropDesc& rec)
{
    Property* top = grid->findTopLevel(group);
    if (!top)
        return;
    const std::string text = TextAt(rec.text, CDev_Parent::HeldValue(image, rec), kTableTexts);
    for (int i = 0; i < top->subItemCount(); ++i) {
        Property* item = top->subItem(i);
        // The kind test keeps a text item of the same name from being overwritten with an option's
        // text.
        if (item->kind() == PropertyKind::Choice && EqualsNoCase(item->name(), OrEmpty(rec.name)))
            item->setValueText(text);
    }
}

} // namespace

bool CDev_Parent::RefreshFieldGrid(PropertyGrid* grid, const RegImage& image, const PropDesc* table)
{
    if (!grid || !table)
        return false;
    std::string group;
    for (const PropDesc* rec = table; rec->kind != kFieldEnd; ++rec) {
        if (rec->kind == kFieldGroup) {
            group = OrEmpty(rec->name);
            continue;
        }
        if (IsChoice(rec->kind)) {
            RefreshChoiceItems(grid, group, image, *rec);
            continue;
        }
        if (!IsInt(rec->kind) && !IsDouble(rec->kind))
            continue;
        Property* prop = grid->findItem(OrEmpty(rec->name));
        if (!prop)
            continue;
        if (IsInt(rec->kind)) {
            // The raw bits, so a value outside the range shows as it is.
            prop->setValueText(FieldText(rec->text[0], RawValue(image, *rec)));
        } else {
            // A record without a valid word counts as 0.0, which FormatValue then shows as
            // "Error".
            const double v = ValidWord(rec->word) ? image.value[rec->word] : 0.0;
            prop->setValueText(FormatValue(rec->text[0], false, nullptr, v));
        }
    }
    return true;
}

// ---- Grid helpers -----------------------------------------------------------------------

Property* CDev_Parent::AddOptionProperty(Property* group, int valueIndex, const char* const* texts,
                                         const std::string& name, const std::string& description, bool enabled)
{
    return AddChoice(group, valueIndex, texts, kMaxOptions, name, description, enabled);
}

bool CDev_Parent::AddTwoStateProperty(Property* group, const std::string& name, int pair, int value)
{
    static const char* const kPairs[10][2] = {
        {"Disable", "Enable"}, {"No", "Yes"},       {"Off", "On"},      {"Not use", "Use"},
        {"Low", "High"},       {"Slave", "Master"}, {"Even", "Odd"},    {"LSB", "MSB"},
        {"Normal", "Invert"},  {"Internal", "External"},
    };
    if (!group || pair < 0 || pair > 9)
        return false;
    const char* const* texts = kPairs[pair];
    // The limit of 2 is essential because a pair has no end mark, and TextAt must not read past
    // its row. Pair 4 with value 1 shows "High"; value 2 shows an empty text.
    auto prop = Property::MakeChoice(name, TextAt(texts, value, 2),
                                     Sprintf("One of : %s or %s", texts[0], texts[1]));
    prop->addOption(texts[0]);
    prop->addOption(texts[1]);
    prop->allowEdit(false);
    group->addSubItem(std::move(prop));
    return true;
}

int CDev_Parent::GetOptionIndex(const Property* prop)
{
    if (!prop)
        return 0;
    // The first option equal to the shown text wins, ignoring case. No match gives 0, the same as
    // the first option.
    for (int i = 0; i < prop->optionCount(); ++i)
        if (EqualsNoCase(prop->option(i), prop->valueText()))
            return i;
    return 0;
}

std::string CDev_Parent::FormatValue(const char* format, bool negativeOnly, const char* errorText, double value)
{
    // With negativeOnly a zero is printed as a number; otherwise it is an error too. A NaN fails
    // both comparisons and goes on to be formatted.
    const bool error = negativeOnly ? value < 0 : value <= 0;
    if (error)
        return errorText ? errorText : "Error";
    // A NaN prints without a sign whatever its bits say.
    if (std::isnan(value))
        value = std::numeric_limits<double>::quiet_NaN();
    return FieldText(format, TemplateArg::Double(value));
}

std::string CDev_Parent::FormatValue3(bool negativeOnly, const char* errorText, double value)
{
    return FormatValue("%.3lf", negativeOnly, errorText, value);
}

bool CDev_Parent::RefreshPinGrid(PropertyGrid* grid)
{
    if (!grid)
        return false;
    for (int g = 0; g < grid->topLevelCount(); ++g) {
        Property* group = grid->topLevel(g);
        // Only titles that begin with '#' belong to pins; the emptiness test comes first so that
        // the first character exists.
        if (group->name().empty() || group->name()[0] != '#')
            continue;
        const int n = PinOfGroupTitle(group->name());
        const pinStruct* pin = Pin(n);
        if (!pin)
            continue;
        for (int i = 0; i < group->subItemCount(); ++i) {
            Property* item = group->subItem(i);
            // The selection index picks from the item's own options, so that list must keep the
            // order GetPinSelIndex counts in. Items other than these two stay as they are.
            if (item->name() == "Function")
                item->setValueText(item->option(GetPinSelIndex(n)));
            else if (item->name() == "Comment")
                item->setValueText(pin->comment);
        }
    }
    return true;
}
