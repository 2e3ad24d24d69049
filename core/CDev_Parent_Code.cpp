// CDev_Parent: the writers of the four generated files, the code-template engine that runs
// code-template tables over a settings block, and the check-message log.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "OutputList.h"
#include "TemplateFormat.h"

namespace {

const std::string kFunctionSeparator = "//" + std::string(54, '-') + "\n";

// A null file is skipped, so the writers may run while no generation is open. The text goes out by
// its length and not as a format, so percent signs in generated code stay as they are.
void Put(std::FILE* file, const std::string& text)
{
    if (file)
        std::fwrite(text.data(), 1, text.size(), file);
}

// FormatLine has already cut what the formatting templates pass on, but the Put writers can also
// be called directly with ready text. Cutting here gives both ways in the same limit. The tab and
// line end that a writer adds come on top of the 255 characters.
std::string Line(const std::string& text) { return Truncate(text, kMaxGeneratedLine); }

// Row kinds whose field counts as an interrupt enable, and the row kinds that run only when
// one of them is set.
bool IsInterruptField(int kind) { return kind == kFieldChoiceIrq || kind == kFieldIntIrq || kind == kFieldHiddenIrq; }
// Rows of these kinds are dropped when the table's fields enable no interrupt. The other kinds run
// either way.
bool NeedsInterrupt(int kind)
{
    return kind == kCodeWriteIrq || kind == kCodeStringIrq || kind == kCodeStringIrq11 || kind == kCodeIntIrq ||
           kind == kCodeIntIrq14 || kind == kCodeDoubleIrq;
}

} // namespace

// ---- Writers -----------------------------------------------------------------------------

void CDev_Parent::PutInitLine(const std::string& text)
{
    Put(initFile, Line(text) + "\n");
}

void CDev_Parent::PutBeginInitFunction(const std::string& name)
{
    // The call, the definition and the prototype go to three files, so either all three are
    // written or none. The body opened here stays open until PutEndInitFunction writes its closing
    // brace.
    if (!initFile || !periFile || !periHeaderFile)
        return;
    const std::string fn = Line(name);
    // The name under which NoteHolds files what the body holds while no entry is set:
    // "Init_TIMER30" is kept as "TIMER30", and a name without the prefix is kept whole.
    writingFunction_ = fn.rfind("Init_", 0) == 0 ? fn.substr(5) : fn;
    Put(initFile, "\t" + fn + "();\n");
    Put(periFile, kFunctionSeparator + "void " + fn + "(void)\n{\n");
    Put(periHeaderFile, "void " + fn + "(void);\n");
}

void CDev_Parent::PutPeriLine(const std::string& text)
{
    const std::string line = Line(text);
    // Noted with its prefix still on. A '+' or '-' is no part of a name, so "+Error" still counts
    // as "Error" standing alone.
    NoteHolds(line, false);
    // A leading '+' writes a piece of a line, with neither tab nor line end, so that several calls
    // can build one line. A leading '-' writes a full line without the tab. Any other text is
    // indented by one tab and ended. The prefix counts toward the line limit, as the cut comes
    // first.
    if (!line.empty() && line[0] == '+')
        Put(periFile, line.substr(1));
    else if (!line.empty() && line[0] == '-')
        Put(periFile, line.substr(1) + "\n");
    else
        Put(periFile, "\t" + line + "\n");
}

void CDev_Parent::PutPeriText(const std::string& text)
{
    // Written exactly as given: no prefix is read and no tab or line end is added, so the caller
    // supplies its own line ends.
    NoteHolds(Line(text), false);
    Put(periFile, Line(text));
}

void CDev_Parent::PutClockLine(const std::string& text)
{
    const std::string line = Line(text);
    NoteHolds(line, true);
    // Only '+' is a prefix here. Unlike in PutPeriLine, a leading '-' is written out as part of
    // the line.
    if (!line.empty() && line[0] == '+')
        Put(clockFile, line.substr(1));
    else
        Put(clockFile, "\t" + line + "\n");
}

void CDev_Parent::PutEndInitFunction(const std::string& handlerHead)
{
    Put(periFile, "}\n\n");
    // An empty head means the function has no handler, and only the brace is written.
    if (!handlerHead.empty())
        PutHandlerStub(handlerHead);
}

void CDev_Parent::PutHandlerStub(const std::string& handlerHead)
{
    if (!periFile || !periHeaderFile)
        return;
    // The head comes without return type or semicolon, since "void " and ";" are added here:
    // "X_Handler(void)" becomes the prototype "void X_Handler(void);".
    const std::string head = Line(handlerHead);
    Put(periFile, "void " + head + "\n{\n\t//TO DO: Add your code from here.\n}\n\n");
    Put(periHeaderFile, "void " + head + ";\n");
}

namespace {

bool IsStaticTemplate(const char* templateText)
{
    // The word must stand at the very start of the template. A blank or comment before it makes
    // the handler an ordinary one, with its prototype in the header.
    return templateText && std::string_view(templateText).starts_with("static ");
}

}  // namespace

void CDev_Parent::WriteHandlerTemplate(const char* templateText, int instance)
{
    if (!periFile || !periHeaderFile)
        return;
    const std::string handler = ExpandTemplate(templateText ? templateText : "", instance);
    NoteHolds(handler, false);
    Put(periFile, handler + "\n");
    // The template's first line must be the bare function head, as a semicolon is all that is
    // added to make the prototype. Only this line is cut to the limit; the handler's body above is
    // written in full.
    if (!IsStaticTemplate(templateText))
        Put(periHeaderFile, Line(handler.substr(0, handler.find('\n'))) + ";\n");
}

void CDev_Parent::DeclareHandlerTemplate(const char* templateText, int instance)
{
    if (!periFile || !IsStaticTemplate(templateText))
        return;
    const std::string handler = ExpandTemplate(templateText, instance);
    Put(periFile, Line(handler.substr(0, handler.find('\n'))) + ";\n\n");
}

std::string CDev_Parent::ExpandTemplate(const std::string& text, int instance)
{
    std::string out = text;
    // Each "$i" becomes the number and each "$c" the letter counted from 'A': for instance 2,
    // "X$i_$c" gives "X2_C".
    ReplaceAll(out, "$i", std::to_string(instance));
    // Computed unsigned: an instance near the int limit must not overflow; real instances
    // (0 to 255) give the same letter either way.
    const auto letter = static_cast<unsigned char>(static_cast<unsigned>('A') + static_cast<unsigned>(instance));
    ReplaceAll(out, "$c", std::string(1, static_cast<char>(letter)));
    return out;
}

// ---- Message log ---------------------------------------------------------------------------

int CDev_Parent::PutLogMessage(const std::string& text)
{
    IOutputList* list = GetOutputList();
    if (!list)
        return -1;
    // The count line is what the deletion below removes; without it the message would go.
    if (list->count() == 0)
        list->add("Message count is 0");
    // The indent counts toward the pane's limit, so 127 characters of the message itself are kept.
    list->add(Truncate("    " + Line(text), kOutputLineHolds));
    list->deleteAt(0);
    // The number is taken while the count line is out of the list, so it counts messages only. For
    // a first message the list goes from count line and message (2) to the message alone (1), gets
    // "Message count is 1" put in front, and the message's index 1 is returned.
    list->insertAt(0, "Message count is " + std::to_string(list->count()));
    return list->count() - 1;
}

int CDev_Parent::PutLogMessageWhole(const std::string& head, const std::string& sep, const std::string& tail)
{
    const std::string whole = head + sep + tail;
    // The 4 is the indent PutLogMessage adds, so a text of up to 127 characters stays on one line.
    // Without a tail the separator is left out too.
    if (tail.empty() || 4 + whole.size() <= kOutputLineHolds)
        return PutLogMessage(tail.empty() ? head : whole);
    std::string lead = head + sep;
    // Drops the blank that ends the separator, so the first line ends in "," or ":".
    lead.erase(lead.find_last_not_of(' ') + 1);
    const int first = PutLogMessage(lead);
    // With PutLogMessage's own four blanks the tail stands six deep. It counts as a message of its
    // own; the index of the first line stays right because the count line is replaced in place.
    PutLogMessage("  " + tail);
    return first;
}

void CDev_Parent::NoteEntry(const std::string& entry, NoteReason reason, const std::string& written)
{
    for (EntryNote& noted : entryNotes_) {
        // The same entry may have one note for each reason. Names are compared without regard to
        // case, and the spelling noted first is kept.
        if (noted.reason != reason || !EqualsNoCase(noted.entry, entry))
            continue;
        if (!written.empty() && std::find(noted.written.begin(), noted.written.end(), written) == noted.written.end())
            noted.written.push_back(written);
        return;
    }
    EntryNote note{entry, reason, {}};
    if (!written.empty())
        note.written.push_back(written);
    entryNotes_.push_back(note);
}

std::vector<std::string> CDev_Parent::Noted(NoteReason reason) const
{
    std::vector<std::string> entries;
    for (const EntryNote& note : entryNotes_)
        if (note.reason == reason)
            entries.push_back(note.entry);
    return entries;
}

namespace {

// The texts generated code carries where a value goes and none could be given.
constexpr const char* kUngivenTexts[] = {"Error", "Reserved", "0 - 1"};

// An entry's or function's name as the generation's parts are kept: upper case, letters and
// digits only ("GPIO-B" GPIOB, "Init_TIMER30" TIMER30 once "Init_" is dropped).
std::string PartKey(const std::string& name)
{
    // Underscores go as well, so "TIMER30_PWM" becomes "TIMER30PWM", which CodeHolds can match by
    // its beginning to the part "TIMER30".
    std::string key;
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

// The dot counts so that a decimal number is one piece: in "1.0 - 1" the text "0 - 1" is not taken
// as whole.
bool PartOfName(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// Whether `code` holds `text` as a whole or as the end of a name ("ADC_TRIGGER_MPWM_ID_Error"),
// not inside a longer name or number ("Error_Handler", "10 - 1").
bool HoldsWhole(const std::string& code, const std::string& text)
{
    // A hit inside a longer name does not end the search, since a later one may stand alone. An
    // underscore is accepted before the text but not after it. The text must not be empty, which
    // NoteHolds checks before calling.
    for (std::size_t at = code.find(text); at != std::string::npos; at = code.find(text, at + 1)) {
        const bool before = at > 0 && code[at - 1] != '_' && PartOfName(code[at - 1]);
        const std::size_t end = at + text.size();
        const bool after = end < code.size() && PartOfName(code[end]);
        if (!before && !after)
            return true;
    }
    return false;
}

// The text with its comments left out (a comment that starts in an earlier piece of a line is
// not seen: the writers' pieces start comments where they end them).
std::string WithoutComments(const std::string& text)
{
    std::string code;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            // Stops on the line end, which is then copied below, so the next line stays apart from
            // this one. A comment with no end drops the rest of the text.
            i = text.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (text.compare(i, 2, "/*") == 0) {
            i = text.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            // Moves to the closing '/', and the loop's own step goes past it.
            ++i;
            continue;
        }
        code += text[i];
    }
    return code;
}

}  // namespace

void CDev_Parent::NoteHolds(const std::string& text, bool clock)
{
    // Only text that goes into a generation is recorded; with no generated file open there is no
    // code that could hold anything.
    if (!AnyCodeFileOpen())
        return;
    const std::string code = WithoutComments(text);
    const auto note = [&](const std::string& held) {
        if (held.empty() || !HoldsWhole(code, held))
            return;
        // Clock lines go under "CLOCK", others under the entry being written, or under the current
        // function when no entry is set. The part is made at its first hit, so parts that hold
        // none of the texts have no record.
        std::vector<std::string>& holds =
            codeHolds_[PartKey(clock ? "Clock" : !writingEntry_.empty() ? writingEntry_ : writingFunction_)];
        if (std::find(holds.begin(), holds.end(), held) == holds.end())
            holds.push_back(held);
    };
    for (const char* held : kUngivenTexts)
        note(held);
    // The texts of every note are looked for, whichever entry is being written. CodeHolds later
    // picks by part, not by text.
    for (const EntryNote& n : entryNotes_)
        for (const std::string& held : n.written)
            note(held);
}

std::vector<std::string> CDev_Parent::CodeHolds(const EntryNote& note) const
{
    // The entry's own part, else the function of the family's own step it lies in (the
    // GPIO ports in Init_GPIO, TIMER30_PWM in Init_TIMER30).
    const std::string key = PartKey(note.entry);
    const std::vector<std::string>* found = nullptr;
    std::size_t longest = 0;
    for (const auto& [part, holds] : codeHolds_) {
        if (part == key)
            return holds;
        // A part also serves longer names that begin with it, unless a digit follows: "TIMER30"
        // serves "TIMER30PWM", but "TIMER3" does not, as the next character is '0'.
        const bool within = !part.empty() && key.size() > part.size() && key.compare(0, part.size(), part) == 0 &&
                            !std::isdigit(static_cast<unsigned char>(key[part.size()]));
        // The map has no fixed order, so the longest part is chosen to give the same answer each
        // time.
        if (within && part.size() > longest) {
            longest = part.size();
            found = &holds;
        }
    }
    return found ? *found : std::vector<std::string>{};
}

// ---- Code-template engine ------------------------------------------------------------------

namespace {

}  // namespace

bool CDev_Parent::InterruptEnabled(const RegImage& image, const PropDesc* fields)
{
    // A null table counts as empty. One enabled field is enough to let all interrupt rows of a
    // code table run.
    for (const PropDesc* f = fields; f && f->kind != kFieldEnd; ++f)
        if (IsInterruptField(f->kind) && HeldValue(image, *f) != 0)
            return true;
    return false;
}

namespace {

// The state of one run of a code-template table.
class TableRun {
public:
    // The interrupt state is worked out once, before the first row. Image and field table are held
    // by reference and must outlive the run.
    TableRun(CDev_Parent& dev, const RegImage& image, int instance, const PropDesc* fields, bool clockFile)
        : dev_(dev), image_(image), instance_(instance), fields_(fields), clockFile_(clockFile),
          interrupt_(CDev_Parent::InterruptEnabled(image, fields))
    {
    }

    bool Interrupt() const { return interrupt_; }

    void Run(const CodeLine* code)
    {
        for (int row = 0; code && code[row].kind != kCodeEnd; ++row)
            RunRow(code[row], row);
    }

private:
    void RunRow(const CodeLine& r, int row)
    {
        // Closing comes ahead of the flag test, because a block whose condition failed could
        // otherwise never be closed. It sets its own flag whatever the condition gave, and the
        // row's text then depends only on the other flag.
        if (r.kind == kCodeCloseA || r.kind == kCodeCloseB) {
            (r.kind == kCodeCloseA ? a_ : b_) = true;
            if ((r.kind == kCodeCloseA ? b_ : a_) && r.text)
                WriteIfNotEmpty(r, row);
            return;
        }
        // Rows run only while both flags hold. Open rows are still judged, so one can follow
        // another of its kind without a close: with the value 1, an open for 0 to 0 skips its
        // rows, and a next open for 1 to 1 sets the flag again.
        if (!(a_ && b_) && r.kind != kCodeOpenA && r.kind != kCodeOpenB)
            return;
        if (NeedsInterrupt(r.kind) && !interrupt_)
            return;
        switch (r.kind) {
        case kCodeOpenA: case kCodeOpenB: Condition(r, row, r.kind == kCodeOpenA ? a_ : b_); break;
        case kCodeWrite: case kCodeWriteIrq: Ranged(r, row); break;
        case kCodeString: case kCodeStringIrq: case kCodeString9: case kCodeString10: case kCodeStringIrq11:
            WithString(r, row);
            break;
        case kCodeInt: case kCodeIntIrq: case kCodeIntIrq14: case kCodeInt15: WithInt(r, row); break;
        case kCodeDouble: case kCodeDoubleIrq: case kCodeDouble18: WithDouble(r, row); break;
        default: break;
        }
    }

    void Condition(const CodeLine& r, int row, bool& flag)
    {
        const PropDesc* f = r.id == 0 ? nullptr : CDev_Parent::FindField(fields_, r.id);
        // An id that no field has leaves the flag as it was and only writes the row's text.
        if (r.id != 0 && !f) {
            WriteIfNotEmpty(r, row);
            return;
        }
        // Id 0 tests the instance number. Conditions read the raw value, while the other rows read
        // the held one. The compare is signed, so 0xFFFFFFFF counts as -1.
        const auto v = f ? static_cast<std::int32_t>(CDev_Parent::RawValue(image_, *f)) : instance_;
        flag = r.lo <= v && v <= r.hi;
        if (flag)
            WriteIfNotEmpty(r, row);
    }

    void Ranged(const CodeLine& r, int row)
    {
        std::int32_t v = 0;
        if (!Held(r, v))
            return;
        // Both ends belong to the range. The value only decides whether the text is written; it is
        // not put into it.
        if (r.lo <= v && v <= r.hi)
            Write(r, row, TemplateArg::None());
    }

    void WithString(const CodeLine& r, int row)
    {
        std::int32_t v = 0;
        if (!Held(r, v))
            return;
        // The row's own strings go first, then those of its field. The lookup needs no null check,
        // since Held has already found the field for any id but 0.
        const char* const* strings = r.arg[0] ? r.arg : nullptr;
        if (!strings && r.id != 0)
            strings = CDev_Parent::FindField(fields_, r.id)->code;
        if (!strings)
            return;
        // A value past the strings, or without one, is written with "" rather than read past the array.
        const char* s = v >= 0 && v < kTableTexts ? strings[v] : nullptr;
        Write(r, row, TemplateArg::String(s));
    }

    void WithInt(const CodeLine& r, int row)
    {
        // Id 0 does not stand for the instance here: it is looked up like any other, and without a
        // field nothing is written.
        if (const PropDesc* f = CDev_Parent::FindField(fields_, r.id))
            Write(r, row, TemplateArg::Int(static_cast<std::int32_t>(CDev_Parent::HeldValue(image_, *f))));
    }

    void WithDouble(const CodeLine& r, int row)
    {
        const PropDesc* f = CDev_Parent::FindField(fields_, r.id);
        // The number comes from the image's array of doubles, indexed by the field's word, so the
        // index is checked first.
        if (f && f->word >= 0 && f->word < kRegWords)
            Write(r, row, TemplateArg::Double(image_.value[f->word]));
    }

    // The instance number for id 0, otherwise the held value of the row's field; false when
    // no field has the row's id.
    bool Held(const CodeLine& r, std::int32_t& v) const
    {
        if (r.id == 0) {
            v = instance_;
            return true;
        }
        const PropDesc* f = CDev_Parent::FindField(fields_, r.id);
        if (f)
            v = static_cast<std::int32_t>(CDev_Parent::HeldValue(image_, *f));
        return f != nullptr;
    }

    // Expansion never empties a text: only a row without text is empty.
    void WriteIfNotEmpty(const CodeLine& r, int row)
    {
        if (r.text && r.text[0])
            Write(r, row, TemplateArg::None());
    }

    void Write(const CodeLine& r, int row, const TemplateArg& arg)
    {
        // The instance is put in before formatting, so the formatter sees plain digits and letters
        // in place of "$i" and "$c".
        const std::string format = CDev_Parent::ExpandTemplate(r.text ? r.text : "", instance_);
        std::string text, error;
        if (!FormatTemplate(format, arg, text, &error)) {
            // A template that cannot be formatted costs only its own line: the message names the
            // row and the run goes on with the next one.
            dev_.LogMessage("Template error in row %d: %s", row, error);
            return;
        }
        if (clockFile_)
            dev_.PutClockLine(text);
        else
            dev_.PutPeriLine(text);
    }

    CDev_Parent& dev_;
    const RegImage& image_;
    const std::int32_t instance_;
    const PropDesc* fields_;
    const bool clockFile_;
    bool interrupt_ = false;
    // Both start true, so rows ahead of any open row run.
    bool a_ = true;
    bool b_ = true;
};

} // namespace

bool CDev_Parent::EmitCodeTable(const RegImage& image, int instance, const PropDesc* fields, const CodeLine* code,
                                bool toClockFile)
{
    // Each call has its own run, so a block left open in one table does not affect the next. The
    // result tells whether an interrupt is enabled, not whether any row was written.
    TableRun run(*this, image, instance, fields, toClockFile);
    run.Run(code);
    return run.Interrupt();
}
