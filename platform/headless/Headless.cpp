// Headless implementations of the platform interfaces.
#include "Headless.h"

#include <algorithm>
#include <fmt/format.h>

// Keeps in memory what would otherwise reach a list, dialog, shell, settings store or screen, so a
// caller can read it back from the public members. Message boxes take their answers from rules and
// a queue, which must be filled before the box is shown. Drawing code runs against a context that
// turns its drawing calls into text lines, and comparing those lines with the previous run tells
// whether the picture changed. Controls are created in the clock view under an id and fetched
// again by that id.
int HeadlessOutputList::add(const std::string& text)
{
    lines.push_back(text);
    return count() - 1;
}

void HeadlessOutputList::deleteAt(int index)
{
    if (index >= 0 && index < count())
        lines.erase(lines.begin() + index);
}

void HeadlessOutputList::insertAt(int index, const std::string& text)
{
    // Unlike deleteAt, which ignores a bad index, this pulls it into range. The upper bound is
    // count() itself, so with 3 lines index 9 becomes 3 and appends, while -1 becomes 0.
    index = std::clamp(index, 0, count());
    lines.insert(lines.begin() + index, text);
}

std::string HeadlessOutputList::line(int index) const
{
    return index >= 0 && index < count() ? lines[static_cast<size_t>(index)] : std::string();
}

MsgAnswer HeadlessMessageBox::show(const std::string& text, MsgIcon icon, MsgButtons buttons)
{
    // ask records the question itself, so returning here keeps it from being listed twice. The
    // default passed is Yes, which is what a returnWhen rule then yields.
    if (buttons == MsgButtons::YesNo)
        return ask(text, icon, MsgAnswer::Yes);
    shown.push_back({text, icon, buttons, MsgAnswer::Ok});
    return MsgAnswer::Ok;
}

MsgAnswer HeadlessMessageBox::ask(const std::string& text, MsgIcon icon, MsgAnswer defaultAnswer)
{
    MsgAnswer answer = defaultYesNo;
    // rfind limited to position 0 tests for a prefix. Rules are tried in the order added, so
    // "Save" placed before "Save as" hides the latter.
    auto rule = std::find_if(rules.begin(), rules.end(),
                             [&text](const Rule& r) { return text.rfind(r.textStart, 0) == 0; });
    if (rule != rules.end()) {
        answer = rule->byReturn ? defaultAnswer : rule->answer;
    } else if (!answers.empty()) {
        // An answer leaves the queue only when no rule matched, so boxes settled by rules do not
        // shift the script.
        answer = answers.front();
        answers.pop_front();
    }
    shown.push_back({text, icon, MsgButtons::YesNo, answer, defaultAnswer});
    return answer;
}

void HeadlessMessageBox::answerWhen(const std::string& textStart, MsgAnswer answer)
{
    rules.push_back({textStart, answer});
}

void HeadlessMessageBox::returnWhen(const std::string& textStart)
{
    // The No is never used: with byReturn set, ask takes the question's own default.
    rules.push_back({textStart, MsgAnswer::No, true});
}

std::vector<std::string> HeadlessMessageBox::texts() const
{
    std::vector<std::string> out;
    for (const Shown& s : shown)
        out.push_back(s.text);
    return out;
}

bool HeadlessShell::openWithDefaultApp(const std::string& pathOrUrl)
{
    opened.push_back(pathOrUrl);
    return true;
}

int HeadlessProfile::getInt(const std::string& key, int fallback) const
{
    auto it = values.find(key);
    if (it == values.end())
        return fallback;
    try {
        // stoi reads a leading number, so "12abc" gives 12. Text without one, or a value too large
        // for int, throws and yields the fallback.
        return std::stoi(it->second);
    } catch (...) {
        return fallback;
    }
}

void HeadlessProfile::setInt(const std::string& key, int value)
{
    values[key] = std::to_string(value);
}

std::string HeadlessProfile::getString(const std::string& key, const std::string& fallback) const
{
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

void HeadlessProfile::setString(const std::string& key, const std::string& value)
{
    values[key] = value;
}

namespace {
std::string RgbText(Rgb c)
{
    return fmt::format("{},{},{}", c.r, c.g, c.b);
}
} // namespace

bool DrawingChanged(std::vector<std::string>& last, const std::function<void(IDrawContext&)>& draw)
{
    RecordingDrawContext drawing;
    draw(drawing);
    // With `last` empty at first, one recorded call is enough to count as a change.
    if (drawing.calls == last)
        return false;
    last = std::move(drawing.calls);
    return true;
}

void RecordingDrawContext::setPen(const Pen& pen)
{
    pen_ = pen;
    calls.push_back(fmt::format("setPen {} {}", pen.width, RgbText(pen.colour)));
}

void RecordingDrawContext::setBrush(Rgb fill)
{
    brush_ = fill;
    calls.push_back("setBrush " + RgbText(fill));
}

void RecordingDrawContext::setFont(const Font& font)
{
    font_ = font;
    calls.push_back(fmt::format("setFont {} {} {} {}", font.face, font.height, font.width, font.escapement));
}

void RecordingDrawContext::setTextColour(Rgb colour)
{
    calls.push_back("setTextColour " + RgbText(colour));
}

void RecordingDrawContext::setTextAlign(TextAlign align)
{
    calls.push_back(align == TextAlign::Left ? "setTextAlign left" : "setTextAlign right");
}

void RecordingDrawContext::setBkTransparent()
{
    calls.push_back("setBkTransparent");
}

void RecordingDrawContext::moveTo(int x, int y)
{
    pos_ = {x, y};
    calls.push_back(fmt::format("moveTo {} {}", x, y));
}

void RecordingDrawContext::lineTo(int x, int y)
{
    pos_ = {x, y};
    calls.push_back(fmt::format("lineTo {} {}", x, y));
}

void RecordingDrawContext::rectangle(int left, int top, int right, int bottom)
{
    calls.push_back(fmt::format("rectangle {} {} {} {}", left, top, right, bottom));
}

void RecordingDrawContext::fillRect(const Rect& r, Rgb fill)
{
    calls.push_back(fmt::format("fillRect {} {} {} {} {}", r.left, r.top, r.right, r.bottom, RgbText(fill)));
}

void RecordingDrawContext::textOut(int x, int y, const std::string& text)
{
    calls.push_back(fmt::format("textOut {} {} {}", x, y, text));
}

Size RecordingDrawContext::textExtent(const std::string& text)
{
    // A font with no positive width or height uses 8 and 16, so "HIRC" measures 32 by 16. Length
    // is counted in bytes, and measuring adds nothing to `calls`.
    int w = font_.width > 0 ? font_.width : 8;
    int h = font_.height > 0 ? font_.height : 16;
    return {w * static_cast<int>(text.size()), h};
}

void RecordingDrawContext::drawBitmap(int resourceId, int x, int y, Rgb transparent)
{
    calls.push_back(fmt::format("drawBitmap {} {} {} {}", resourceId, x, y, RgbText(transparent)));
}

int HeadlessCombo::add(const std::string& t)
{
    items.push_back(t);
    return count() - 1;
}

std::string HeadlessCombo::text(int index) const
{
    return index >= 0 && index < count() ? items[static_cast<size_t>(index)] : std::string();
}

void HeadlessCombo::setSelection(int index)
{
    // An index out of range clears the selection instead of keeping the old one.
    sel = index >= 0 && index < count() ? index : -1;
}

bool HeadlessClockView::createCombo(int id, const Rect& rect)
{
    if (std::find(failIds.begin(), failIds.end(), id) != failIds.end())
        return false;
    auto c = std::make_unique<HeadlessCombo>();
    c->rect = rect;
    // Creating the same id again destroys the earlier control, so pointers obtained from combo()
    // for it become invalid.
    combos[id] = std::move(c);
    return true;
}

bool HeadlessClockView::createEdit(int id, const Rect& rect, unsigned flags, const std::string& initialText)
{
    if (std::find(failIds.begin(), failIds.end(), id) != failIds.end())
        return false;
    auto e = std::make_unique<HeadlessEdit>();
    e->rect = rect;
    e->flags = flags;
    e->value = initialText;
    e->enabled = (flags & EditDisabled) == 0;
    edits[id] = std::move(e);
    return true;
}

IComboControl* HeadlessClockView::combo(int id)
{
    auto it = combos.find(id);
    // The view keeps ownership; callers get a borrowed pointer, or null for an id with no combo.
    return it == combos.end() ? nullptr : it->second.get();
}

IEditControl* HeadlessClockView::edit(int id)
{
    auto it = edits.find(id);
    return it == edits.end() ? nullptr : it->second.get();
}

void HeadlessClockView::invalidate(bool)
{
    ++invalidations;
}
