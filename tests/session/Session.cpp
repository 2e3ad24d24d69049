// Session: the scripted-session interpreter and the headless hosts it plugs into the program.
#include "Session.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CPeriList.h"
#include "CPortFunc_Dlg.h"
#include "CTQx_VtxApp.h"
#include "DeviceDatabase.h"
#include "FileOps.h"
#include "GenerateCommand.h"
#include "HeadlessPeriListWidget.h"
#include "OutputList.h"
#include "PropertyGrid.h"
#include "ShellSequences.h"
#include "TestSupport.h"
#include "TextUtil.h"
#include "headless/Headless.h"

namespace fs = std::filesystem;

namespace {

using WordList = std::vector<std::string>;

// While the start dialog runs, a command outside this set closes it and is left for the main loop;
// once the dialog is gone, Step refuses these four.
bool IsDialogCommand(const std::string& c)
{
    return c == "new" || c == "open" || c == "delete" || c == "cancel";
}

// Message boxes: printed as they appear, questions answered from the script.
class SessionMessageBox : public IMessageBox {
public:
    explicit SessionMessageBox(std::function<void(const std::string&)> print) : print_(std::move(print)) {}
    // A Yes/No box goes through ask with Yes as its default. Other boxes are printed and answered
    // Ok without using up a queued answer, so a script queues answers for questions alone.
    MsgAnswer show(const std::string& text, MsgIcon icon, MsgButtons buttons) override
    {
        if (buttons == MsgButtons::YesNo)
            return ask(text, icon, MsgAnswer::Yes);
        print_(Sprintf("message %s: %s", ToString(icon), Escaped(text)));
        return MsgAnswer::Ok;
    }
    MsgAnswer ask(const std::string& text, MsgIcon icon, MsgAnswer defaultAnswer) override
    {
        // An empty queue and a queued Return differ. With Yes as the default, no queued answer
        // gives No and the note "(no answer given)", while an empty optional at the front gives
        // Yes and "(Return)".
        MsgAnswer a = MsgAnswer::No;
        const char* note = " (no answer given)";
        if (!answers.empty()) {
            a = answers.front().value_or(defaultAnswer);
            // The note is chosen before pop_front, which destroys the entry it is read from.
            note = answers.front() ? "" : " (Return)";
            answers.pop_front();
        }
        print_(Sprintf("question %s: %s -> %s%s", ToString(icon), Escaped(text), ToString(a), note));
        return a;
    }
    // The next answers; none: Return, the question's default answer.
    std::deque<std::optional<MsgAnswer>> answers;

private:
    // Line breaks become the two characters \n, which keeps a message of several lines on one line
    // of the print.
    static std::string Escaped(const std::string& text)
    {
        std::string escaped;
        for (const char c : text)
            escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
        return escaped;
    }

    std::function<void(const std::string&)> print_;
};

// Nothing is opened: the request is printed and reported as successful, so the caller carries on
// as after a real opening.
class SessionShell : public IShell {
public:
    explicit SessionShell(std::function<void(const std::string&)> print) : print_(std::move(print)) {}
    bool openWithDefaultApp(const std::string& pathOrUrl) override
    {
        print_("open " + pathOrUrl);
        return true;
    }

private:
    std::function<void(const std::string&)> print_;
};

// The create-project dialog as the script fills it in.
class SessionCreateDialog : public ICreateProjectDialog {
public:
    bool run(CreateProjectDialogModel& model) override
    {
        // IDE 1 is the one that takes a version, picked by its place in kIarVersions. The text
        // must be in that table, or the index would be one past its end; Generate checks this
        // before the dialog runs.
        if (ide == 1) {
            model.OpenVersionList();
            const auto* v = std::find_if(std::begin(kIarVersions), std::end(kIarVersions),
                                         [this](const char* t) { return version == t; });
            model.SelectVersion(static_cast<int>(v - std::begin(kIarVersions)));
        } else {
            model.SelectIde(ide);
        }
        // Without a name in the script the model keeps the one it has.
        if (!name.empty())
            model.SetName(name);
        model.SetFolder(folder);
        return model.Ok();
    }
    int ide = 0;
    std::string version;
    std::string folder;
    std::string name;
};

// A folder without write permission refuses writes even to root: the process gives up the
// capabilities that would override file permissions (it keeps them permitted, unused).
void ObeyFilePermissions()
{
    // Version 3 of the capability interface passes two data blocks of 32 bits each, hence the
    // array of two; pid 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return;
    // Both capabilities have numbers below 32 (1 and 2), so their bits, together 6, lie in the
    // first block. Only the effective set changes, and the loss lasts for the rest of the thread's
    // run.
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header, data);
}

// Adds or removes the three write bits together and ignores errors. It does not remember the
// earlier mode: 0755 becomes 0555 when write is taken away and 0777 when it is given back.
void SetWritable(const std::string& path, bool writable)
{
    const auto bits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code ec;
    fs::permissions(path, bits, writable ? fs::perm_options::add : fs::perm_options::remove, ec);
}

} // namespace

// Interprets the script and at the same time plays the host the program calls during start-up.
// Step takes one command at a time; the first that needs the program runs Start, whose
// InitInstance calls back into RunModal, and that reads on from the same cursor until the start
// dialog ends. Later commands go to Main. Phase tells which commands are allowed, and failed, once
// set, ends the session. Whatever the program shows goes through Print, which makes the
// transcript.
struct Session::State : IStartupHost {
    // Setup lasts until the first command that needs the program, and restart returns to it. Ended
    // follows quit or a start-up that did not succeed; from there quit, restart and the preparing
    // commands are still taken.
    enum class Phase { Setup, Running, Ended };

    State(std::ostream& o, std::string script, std::string source, std::string temp)
        : out(o), scriptDir(std::move(script)), sourceDir(std::move(source)), tempDir(std::move(temp)),
          messages([this](const std::string& s) { Print(s); }), shell([this](const std::string& s) { Print(s); }),
          list(&widget)
    {
        // The defaults hold until workdir or home replaces them before a start.
        workDir = sourceDir + "/sample";
        homeDir = tempDir + "/home";
        // The context member is constructed before this body runs, so these assignments replace
        // what it put in place.
        App().messageBox = &messages;
        App().shell = &shell;
        App().periList = &list;
    }
    ~State() override
    {
        // The clock view goes before the program object, and the device registry after both.
        CloseClockView();
        app.reset();
        FreeDeviceRegistry();
        // The temporary folder is removed afterwards.
        for (const std::string& path : readOnly)
            SetWritable(path, true);
    }

    // ---- Printing --------------------------------------------------------------------------
    std::string Shown(std::string text) const
    {
        // The temporary folder is replaced first: if it lay inside the source tree, the other
        // order would turn its paths into $SOURCE/... and the print would depend on where the
        // session ran.
        ReplaceAll(text, tempDir, "$TMP");
        ReplaceAll(text, sourceDir, "$SOURCE");
        return text;
    }
    void Print(const std::string& line) { out << Shown(line) << '\n'; }
    void PrintOutputIfChanged()
    {
        // Called after steps that may write output. An unchanged list prints nothing; a changed
        // one is printed whole, not just its new lines.
        if (ctx.output.lines == shownOutput)
            return;
        shownOutput = ctx.output.lines;
        Print("output:");
        for (const std::string& l : ctx.output.lines)
            Print("  | " + l);
    }

    // A leading $TMP, $SOURCE or $SCRIPT is replaced by its folder, and what is still relative is
    // put below base. With tempDir as base, "$TMP/out" and "out" name the same folder. A name
    // further inside the path stays as it is.
    std::string Path(const std::string& p, const std::string& base) const
    {
        std::string v = p;
        for (const auto& [name, root] : {std::pair{"$TMP", tempDir}, std::pair{"$SOURCE", sourceDir},
                                         std::pair{"$SCRIPT", scriptDir}})
            if (v.rfind(name, 0) == 0)
                v = root + v.substr(std::string(name).size());
        return fs::path(v).is_absolute() ? v : base + "/" + v;
    }

    // ---- Script cursor -------------------------------------------------------------------
    bool Peek(WordList& words)
    {
        // Blank lines and comments are passed over for good, but the cursor stays on the command
        // found, so the caller decides whether to take it. That lets the dialog leave a command to
        // the main loop.
        while (pos < lines.size()) {
            const std::string& line = lines[pos];
            const std::size_t first = line.find_first_not_of(" \t");
            if (first == std::string::npos || line[first] == '#') {
                ++pos;
                continue;
            }
            words = Session::Words(line);
            // A line with a character other than a blank gives at least one word, even if it is
            // the empty word "", so callers may read w[0] unchecked.
            return !words.empty();
        }
        return false;
    }

    // Callers have moved the cursor past the command by now, so pos, an index from 0, equals that
    // line's number counted from 1. The false returned becomes the command's result; setting
    // failed is left to Step and Abort.
    bool Fail(const std::string& why)
    {
        Print("error: line " + std::to_string(pos) + ": " + why);
        return false;
    }

    // ---- Start-up host ---------------------------------------------------------------------
    void RunModal(StartDialogModel& model) override
    {
        Print("start dialog");
        Print("  projects: " + (model.projects.items.empty() ? std::string("(none)") : Join(model.projects.items)));
        WordList w;
        // The outcome is tested before Peek, so a dialog that has ended does not move the cursor.
        while (model.outcome == StartDialogModel::Outcome::Running && Peek(w)) {
            if (w[0] == "answer") {
                ++pos;
                if (!Answer(w))
                    return Abort(model);
                continue;
            }
            if (IsFileCommand(w[0])) {
                if (!FileStep(w))
                    return Abort(model);
                continue;
            }
            // Not consumed: after the dialog closes, the main loop finds this same command and
            // runs it or refuses it.
            if (!IsDialogCommand(w[0]))
                break;
            ++pos;
            // Echoed without its indentation. Peek has found a character that is not blank in this
            // line, so find_first_not_of yields a valid position.
            Print("> " + lines[pos - 1].substr(lines[pos - 1].find_first_not_of(" \t")));
            if (!Dialog(model, w))
                return Abort(model);
        }
        // Still running means the script ended or turned to another command; either way the dialog
        // is cancelled, so that the program's start-up can go on.
        if (model.outcome == StartDialogModel::Outcome::Running) {
            Print("start dialog closed");
            model.OnCancel();
        }
    }
    // The dialog is called from deep inside InitInstance, so the failure is noted in failed and
    // the dialog cancelled; Start sees the flag when InitInstance returns.
    void Abort(StartDialogModel& model)
    {
        failed = true;
        model.OnCancel();
    }
    // As the desktop: what the open tells waits for the main window, shown once it is.
    bool CreateMainWindow() override
    {
        Print("main window");
        startupMessages = std::make_unique<HeldMessages>(messages);
        App().messageBox = startupMessages.get();
        return true;
    }
    void ShowMainWindow() override
    {
        // The script's own box is put back before the held messages are released. The holder is
        // null if no main window was created.
        App().messageBox = &messages;
        if (startupMessages)
            startupMessages->release();
    }
    void UpdateCaptionText() override { Print("caption: " + ShellSequences::CaptionText()); }

    static std::string Join(const std::vector<std::string>& items)
    {
        std::string s;
        for (const std::string& i : items)
            s += (s.empty() ? "" : ", ") + i;
        return s;
    }

    // ---- Commands ------------------------------------------------------------------------------
    bool Answer(const WordList& w)
    {
        if (w.size() < 2)
            return Fail("answer needs yes, no or return");
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (w[i] != "yes" && w[i] != "no" && w[i] != "return")
                return Fail("answer takes yes, no or return, not " + w[i]);
            messages.answers.push_back(w[i] == "return" ? std::optional<MsgAnswer>()
                                       : w[i] == "yes"  ? MsgAnswer::Yes
                                                        : MsgAnswer::No);
        }
        return true;
    }

    // Files that the user or another program leaves where the program reads: a text, repeated
    // to make a file of any size, or a link. They may come at any point of a script.
    static bool IsFileCommand(const std::string& c) { return c == "write" || c == "link"; }

    // Called from the dialog loop as well as from Step, so a file can appear while the start
    // dialog is open. The line is taken before Prepare runs, so that Fail names the right one.
    bool FileStep(const WordList& w)
    {
        ++pos;
        Print("> " + lines[pos - 1].substr(lines[pos - 1].find_first_not_of(" \t")));
        return Prepare(w);
    }

    bool Prepare(const WordList& w)
    {
        if (w[0] == "write" && (w.size() == 3 || w.size() == 4)) {
            // Text that is no number gives 0 and is refused with the counts below 1. "write f ab
            // 3" leaves a file holding ababab.
            const long times = w.size() == 4 ? std::atol(w[3].c_str()) : 1;
            if (times < 1)
                return Fail("write takes a repeat count from 1");
            const fs::path path = Path(w[1], tempDir);
            std::error_code ec;
            // Missing parent folders are made. An error here is not reported by itself, as opening
            // the file then fails and is reported below.
            fs::create_directories(path.parent_path(), ec);
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            for (long i = 0; i < times && file; ++i)
                file << w[2];
            return static_cast<bool>(file) || Fail("cannot write " + w[1]);
        }
        if (w[0] == "link" && w.size() == 3) {
            const std::string path = Path(w[1], tempDir);
            std::error_code ec;
            // An existing entry has to go first, since create_symlink does not replace one. A
            // failed removal shows up as the failed link, whose result overwrites ec.
            fs::remove(path, ec);
            // The target goes through Path too, so a relative one counts from the temporary folder
            // and not from the folder that holds the link.
            fs::create_symlink(Path(w[2], tempDir), path, ec);
            return !ec || Fail("cannot make the link " + w[1]);
        }
        return Fail(w[0] == "write" ? "write PATH TEXT [TIMES]" : "link PATH TARGET");
    }

    bool Dialog(StartDialogModel& m, const WordList& w)
    {
        if (w[0] == "cancel") {
            m.OnCancel();
        } else if (w[0] == "new") {
            if (w.size() != 6)
                return Fail("new FAMILY PART PACKAGE PINS NAME");
            m.OnNewClicked();
            // The steps follow the order of a user's choices: each Find searches its list after
            // the handler before it has run. A text that is not listed is printed and -1 handed
            // on, and the script continues.
            m.OnSeriesSelChange(Find(m.series, w[1], "series"));
            m.OnDeviceSelChange(Find(m.devices, w[2], "device"));
            // The list puts the pin count first, the script the package: "new F P LQFP 64 Demo"
            // looks for "64 LQFP".
            m.OnPackageSelChange(Find(m.packages, w[4] + " " + w[3], "package"));
            m.OnNameFocus();
            m.nameText = w[5];
            m.OnConfigDevice();
        } else {
            if (w.size() != 2)
                return Fail(w[0] + " NAME");
            // The list holds file names, so ".vpr" is added unless it is there in any case: "Demo"
            // and "Demo.v2" become "Demo.vpr" and "Demo.v2.vpr", while "Demo.VPR" stays.
            const std::string entry = EqualsNoCase(fs::path(w[1]).extension().string(), ".vpr") ? w[1] : w[1] + ".vpr";
            m.OnProjectDropDown();
            const int index = Find(m.projects, entry, "project");
            // An unlisted project is no script error: Find has printed it, and the dialog stays
            // open for the next command.
            if (index < 0)
                return true;
            m.OnProjectSelChange(index);
            if (w[0] == "open")
                m.OnConfigDevice();
            else
                m.OnDeleteClicked();
        }
        PrintOutputIfChanged();
        return true;
    }

    int Find(const StartCombo& combo, const std::string& text, const char* what)
    {
        const int i = combo.find(text);
        if (i < 0)
            Print(Sprintf("  (no %s \"%s\" in the list)", what, text));
        return i;
    }

    // The result is -1 both without a device and for an unknown name, so callers that got an index
    // may use the current device without testing it.
    int Entry(const std::string& name)
    {
        const CDev_Parent* d = CurrentDevice();
        return d ? d->FindPeri(name) : -1;
    }

    // False stops the script, and is kept for commands that are malformed or name something
    // unknown. What the program itself declines is printed in brackets and the script goes on. The
    // number of words is part of each test, so a wrong count ends in the last branch.
    bool Main(const WordList& w)
    {
        const std::string& c = w[0];
        if (c == "select" && w.size() == 2) {
            const int i = Entry(w[1]);
            if (i < 0)
                return Fail("no entry " + w[1]);
            // Set here because the handler is called directly, with no real list box to move the
            // selection first; PrintList marks the entry by it.
            widget.sel = i;
            list.OnSelChange(i);
        } else if ((c == "tick" || c == "untick") && w.size() >= 2) {
            for (std::size_t k = 1; k < w.size(); ++k)
                if (!Tick(w[k], c == "tick"))
                    return false;
        } else if (c == "edit" && w.size() == 4) {
            if (!ShellSequences::EditProperty(w[1], w[2], w[3]))
                Print("  (no item \"" + w[2] + "\" in \"" + w[1] + "\" taking \"" + w[3] + "\")");
        } else if (c == "edit" && w.size() == 5) {
            return EditInGroup(w);
        } else if (c == "pin" && w.size() == 3) {
            return Pin(w);
        } else if (c == "generate" && (w.size() == 3 || w.size() == 4 || w.size() == 5)) {
            return Generate(w);
        } else if (c == "files" && w.size() == 2) {
            Files(Path(w[1], tempDir));
        } else if (c == "list" && w.size() == 1) {
            PrintList();
        } else if (c == "grid" && w.size() == 1) {
            PrintGrid();
        } else if (c == "choices" && w.size() == 1) {
            PrintChoices();
        } else if (c == "save" && w.size() == 1) {
            Print(ShellSequences::SaveCurrentProject() ? "saved" : "nothing saved");
        } else if (c == "clockview" && w.size() == 1) {
            return OpenClockView();
        } else if (c == "clock" && w.size() == 3) {
            return UseClockControl(w[1], w[2]);
        } else {
            return Fail("unknown command or wrong arguments: " + c);
        }
        return true;
    }

    // edit GROUP #N ITEM VALUE: the item of the N-th group named GROUP (from 1), for a page
    // with two groups of one name.
    bool EditInGroup(const WordList& w)
    {
        int n = 0;
        std::size_t used = 0;
        // The number must fill all that follows the #, so "#2x" is refused, as are "#" alone and
        // "#0".
        if (w[2].size() < 2 || w[2][0] != '#' || !ScanDecimalInt(w[2].substr(1), n, &used) ||
            used != w[2].size() - 1 || n < 1 || w[1].empty())
            return Fail("edit GROUP #N ITEM VALUE, N from 1");
        Property* item = nullptr;
        for (int i = 0; i < ctx.grid.topLevelCount() && n > 0; ++i) {
            const Property* group = ctx.grid.topLevel(i);
            // The count drops only for a group whose name matches. For #2 on a page with Timer,
            // Clock, Timer it goes from 2 to 1 at the first and to 0 at the third, which ends the
            // loop. With too few such groups item stays null.
            if (group->kind() == PropertyKind::Group && EqualsNoCase(group->name(), w[1]) && --n == 0)
                item = group->findSubItem(w[3]);
        }
        if (!ShellSequences::EditProperty(item, w[4]))
            Print("  (no item \"" + w[3] + "\" in \"" + w[1] + "\" " + w[2] + " taking \"" + w[4] + "\")");
        return true;
    }

    // The clock view of the current device, opened the first time (as the desktop's clock view
    // command does, for a family that has one), then printed: each control by id and the
    // frequencies the view shows.
    bool OpenClockView()
    {
        CDev_Parent* d = CurrentDevice();
        if (!d)
            return Fail("no device");
        // The view is built once and kept until quit, restart or the end of the session; later
        // calls just print it.
        if (!clockView) {
            if (!d->hasClockView) {
                Print("  (the device has no clock view)");
                return true;
            }
            clockView = std::make_unique<HeadlessClockView>();
            // Made known to the program before the device creates its controls, and cleared again
            // by CloseClockView before the view is freed.
            g_pClockView = clockView.get();
            d->CreateClockControls(clockView.get());
        }
        Print("clock view:");
        // Lists and edit boxes are gathered in one map, so they print in the order of their ids
        // whatever their kind.
        std::map<int, std::string> controls;
        for (const auto& [id, combo] : clockView->combos)
            controls[id] = combo->sel >= 0 ? combo->text(combo->sel) : std::string("(no entry)");
        for (const auto& [id, edit] : clockView->edits)
            controls[id] = "\"" + edit->value + "\"";
        for (const auto& [id, shown] : controls)
            Print(Sprintf("  %d: %s", id, shown));
        Print(Sprintf("  shown: MCLK %.0f, HCLK %.0f, PCLK %.0f, CLKO %.0f", clockView->mclkHz, clockView->hclkHz,
                      clockView->pclkHz, clockView->clkoHz));
        return true;
    }

    // A list of the clock view: picks the entry of that text and closes the list, which runs
    // the shell's clock-view sequence. An edit box: the text is typed and Enter pressed, which
    // runs the same sequence; a greyed or read-only box takes no typing.
    bool UseClockControl(const std::string& idText, const std::string& text)
    {
        // Using a control before the view is open stops the script; an unknown control or entry,
        // or a box that takes no typing, is merely printed.
        if (!clockView)
            return Fail("no clock view is open");
        const int id = std::atoi(idText.c_str());
        if (const auto combo = clockView->combos.find(id); combo != clockView->combos.end()) {
            const std::vector<std::string>& items = combo->second->items;
            // The text must match the entry exactly, case included, unlike the names given to edit
            // with #N or to pin.
            const auto at = std::find(items.begin(), items.end(), text);
            if (at == items.end()) {
                Print("  (no entry \"" + text + "\" in list " + idText + ")");
                return true;
            }
            // The new selection must be in the control before the sequence runs, which is handed
            // the view and not the change.
            combo->second->setSelection(static_cast<int>(at - items.begin()));
            ShellSequences::ClockViewChanged(clockView.get());
        } else if (const auto edit = clockView->edits.find(id); edit != clockView->edits.end()) {
            const HeadlessEdit& box = *edit->second;
            if (!box.enabled || (box.flags & (EditDisabled | EditReadOnly))) {
                Print("  (edit box " + idText + " takes no typing)");
                return true;
            }
            edit->second->setText(text);
            ShellSequences::ClockViewChanged(clockView.get());
        } else {
            Print("  (no control " + idText + " in the clock view)");
        }
        return true;
    }

    void CloseClockView()
    {
        // The global is cleared first, so at no moment does it point to a freed view. Several
        // paths lead here, and a second call does nothing more.
        g_pClockView = nullptr;
        clockView.reset();
    }

    // Clicks the entry's check box once; a box that does not end as asked is reported.
    bool Tick(const std::string& entry, bool tick)
    {
        const int i = Entry(entry);
        if (i < 0)
            return Fail("no entry " + entry);
        list.OnCheckChange(i);
        // The state comes from the device, not from the list's own marks, and a partly ticked
        // entry counts as ticked. The click is made without looking first, so an already ticked
        // box may end unticked and be reported.
        const bool ticked = CPeriList::ItemCheckState(*CurrentDevice(), i) != kPeriUnchecked;
        if (ticked != tick)
            Print("  (" + entry + (ticked ? " stays ticked)" : " stays unticked)"));
        return true;
    }

    bool Pin(const WordList& w)
    {
        CDev_Parent* d = CurrentDevice();
        if (!d)
            return Fail("no device");
        CPortFunc_Dlg dlg(d, std::atoi(w[1].c_str()), 0, 0);
        // The function list is searched after the dialog's initialisation has run.
        dlg.OnInitDialog();
        const auto it = std::find_if(dlg.functions.begin(), dlg.functions.end(),
                                     [&](const std::string& f) { return EqualsNoCase(f, w[2]); });
        // An unknown function stops the script, where edit would just print that it found no item.
        if (it == dlg.functions.end())
            return Fail("pin " + w[1] + " has no function " + w[2]);
        dlg.Select(static_cast<int>(it - dlg.functions.begin()));
        dlg.OnOK();
        ShellSequences::PinFunctionChosen();
        return true;
    }

    bool Generate(const WordList& w)
    {
        // The place in this table is the number the dialog passes to SelectIde, and 1 selects the
        // branch with a version, so the order must not change.
        static const char* const kIdes[] = {"keil", "iar", "eclipse", "vscode"};
        SessionCreateDialog dialog;
        const auto* ide = std::find_if(std::begin(kIdes), std::end(kIdes), [&](const char* i) { return EqualsNoCase(w[1], i); });
        if (ide == std::end(kIdes))
            return Fail("generate takes keil, iar VERSION, eclipse or vscode");
        dialog.ide = static_cast<int>(ide - std::begin(kIdes));
        // next walks over the optional words. "generate iar 9.30 out Demo" reads version, folder
        // and name from words 2, 3 and 4; "generate keil out Demo" reads folder and name from 2
        // and 3. With a fifth word the latter leaves next at 4 and is refused.
        std::size_t next = 2;
        if (dialog.ide == 1) {
            // Three words are enough for the other IDEs, but here the folder would be read past
            // the end.
            if (w.size() < 4)
                return Fail("generate iar VERSION FOLDER [NAME]");
            dialog.version = w[next++];
            if (std::find(std::begin(kIarVersions), std::end(kIarVersions), dialog.version) == std::end(kIarVersions))
                return Fail("no IAR version " + dialog.version);
        }
        dialog.folder = Path(w[next++], tempDir);
        if (next < w.size())
            dialog.name = w[next++];
        if (next != w.size())
            return Fail("too many words for generate");
        app->OnGenerateSource(dialog);
        return true;
    }

    void Files(const std::string& folder)
    {
        std::vector<std::string> found;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file())
                found.push_back(fs::relative(it->path(), folder).string());
        // Directories are read in no fixed order, so the names are sorted to make the print
        // repeatable. A folder that cannot be read leaves just the heading.
        std::sort(found.begin(), found.end());
        Print("files in " + folder + ":");
        for (const std::string& f : found)
            Print("  " + f);
    }

    void PrintList()
    {
        // Indexed by an entry's check value; the remainder brings values from 3 up back into the
        // table.
        static const char* const kMarks[] = {"[ ]", "[x]", "[?]"};
        Print("peripherals:");
        for (int i = 0; i < widget.count(); ++i)
            Print(Sprintf("  %s %s%s", kMarks[widget.lines[static_cast<std::size_t>(i)].check % 3],
                          widget.lines[static_cast<std::size_t>(i)].text, i == widget.sel ? "  <" : ""));
    }

    void PrintGrid()
    {
        Print("grid:");
        for (int i = 0; i < ctx.grid.topLevelCount(); ++i) {
            const Property* g = ctx.grid.topLevel(i);
            // Groups print their name alone, other top-level items their value as well. Sub-items
            // are shown one level deep.
            Print("  " + g->name() + (g->kind() == PropertyKind::Group ? "" : " = " + g->valueText()));
            for (int k = 0; k < g->subItemCount(); ++k)
                Print("    " + g->subItem(k)->name() + " = " + g->subItem(k)->valueText());
        }
    }

    // Each choice item of the page with what it offers.
    void PrintChoices()
    {
        Print("choices:");
        for (int i = 0; i < ctx.grid.topLevelCount(); ++i) {
            const Property* g = ctx.grid.topLevel(i);
            for (int k = 0; k < g->subItemCount(); ++k) {
                const Property* item = g->subItem(k);
                // Choices are looked for among the sub-items; one standing at the top level is not
                // listed.
                if (item->kind() != PropertyKind::Choice)
                    continue;
                std::string options;
                for (const std::string& o : item->options())
                    options += (options.empty() ? "" : " | ") + o;
                Print("  " + g->name() + " / " + item->name() + ": " + options);
            }
        }
    }

    // The two commands are accepted again after restart, which returns to the set-up phase. A
    // relative work folder counts from the script's folder, a relative home from the temporary
    // one.
    bool Setup(const WordList& w)
    {
        if (w.size() != 2)
            return Fail(w[0] + " PATH");
        if (phase != Phase::Setup)
            return Fail(w[0] + " comes before the program starts");
        (w[0] == "workdir" ? workDir : homeDir) = Path(w[1], w[0] == "workdir" ? scriptDir : tempDir);
        return true;
    }

    // readonly PATH, writable PATH: takes the write permission of a folder (made when
    // missing) away, or gives it back.
    bool Permission(const WordList& w)
    {
        if (w.size() != 2)
            return Fail(w[0] + " PATH");
        const std::string path = Path(w[1], tempDir);
        const bool writable = w[0] == "writable";
        // The folder is made while it can still be written to, and the overriding capabilities are
        // dropped before its permission is taken. The path stays in readOnly even after writable;
        // the destructor then merely adds the permission again.
        if (!writable) {
            std::error_code ec;
            fs::create_directories(path, ec);
            ObeyFilePermissions();
            readOnly.insert(path);
        }
        SetWritable(path, writable);
        Print("(" + w[0] + " " + path + ")");
        return true;
    }

    // Another program generating into a folder: it holds the generation's lock on it until
    // `release`. The lock is taken as that program would take it, on a descriptor of its own.
    bool Hold(const WordList& w)
    {
        if (w.size() != 2)
            return Fail(w[0] + " PATH");
        const std::string path = Path(w[1], tempDir);
        if (w[0] == "release") {
            // Destroying the lock object is what gives the folder back. Locks are filed under the
            // resolved path, so release must name a path that resolves to the same text.
            if (!held.erase(path))
                return Fail("release of a folder not held: " + w[1]);
        } else {
            auto lock = std::make_unique<FolderLock>(path);
            // The object exists even when the lock was not obtained, so its state decides whether
            // it is kept.
            if (lock->state() != FolderLock::State::Held)
                return Fail("cannot hold " + w[1]);
            held[path] = std::move(lock);
        }
        Print("(" + w[0] + " " + path + ")");
        return true;
    }

    bool Start()
    {
        // A fresh process: nothing shown, no project, no list built.
        g_nPeriListDevice = -1;
        g_nSelPeri = 0;
        g_strVprPath.clear();
        g_strVdaPath.clear();
        ctx.output.clear();
        // Cleared together with the output itself. Otherwise a restarted program writing the same
        // lines as before would look unchanged and nothing would be printed.
        shownOutput.clear();
        widget.clear();
        ctx.grid.removeAll();
        fs::create_directories(homeDir);
        // Set before the program object is built, so that its start-up already finds the session's
        // home folder.
        setenv("VANTRIX_DOCUMENTS", homeDir.c_str(), 1);
        app = std::make_unique<CTQx_VtxApp>(workDir);
        // The start dialog runs inside this call and takes its commands from the script, so the
        // cursor may be many lines further on when it returns.
        const bool started = app->InitInstance(*this);
        PrintOutputIfChanged();
        if (failed)
            return false;
        // A start-up that ends without the program running, as after a cancelled dialog, is no
        // script error; a later restart can try again.
        phase = started ? Phase::Running : Phase::Ended;
        if (!started)
            Print("start-up ended");
        return true;
    }

    // Takes one step and tells whether to go on. False means the end of the script or an error,
    // and failed tells which. The comma expressions below set that flag and yield false in one go.
    bool Step()
    {
        WordList w;
        if (!Peek(w))
            return false;
        // The commands from here to the file commands prepare the surroundings. They come before
        // the test of the phase, so they neither start the program nor need it to run.
        if (w[0] == "answer") {
            ++pos;
            return Answer(w) || (failed = true, false);
        }
        if (w[0] == "workdir" || w[0] == "home") {
            ++pos;
            return Setup(w) || (failed = true, false);
        }
        if (w[0] == "readonly" || w[0] == "writable") {
            ++pos;
            return Permission(w) || (failed = true, false);
        }
        if (w[0] == "hold" || w[0] == "release") {
            ++pos;
            return Hold(w) || (failed = true, false);
        }
        if (IsFileCommand(w[0]))
            return FileStep(w) || (failed = true, false);
        // The line is not taken: it is the first command for the program, and belongs to the start
        // dialog or to the next step. A script beginning with "new" thus has that line read by
        // RunModal.
        if (phase == Phase::Setup)
            return Start() || (failed = true, false);
        ++pos;
        Print("> " + lines[pos - 1].substr(lines[pos - 1].find_first_not_of(" \t")));
        if (w[0] == "quit" || w[0] == "restart") {
            // The program may refuse to close. It then stays as it was, and the script goes on
            // with it.
            if (app && phase == Phase::Running && !app->SaveBeforeExit()) {
                Print("  (the program stays open)");
                return true;
            }
            if (app)
                app->SaveAtExit();
            // Same order as in the destructor: the view first, then the program.
            CloseClockView();
            app.reset();
            // After restart the next command runs Start again, which resets the globals and builds
            // a new program object.
            phase = w[0] == "quit" ? Phase::Ended : Phase::Setup;
            return true;
        }
        if (phase == Phase::Ended)
            return Fail("the program has ended") || (failed = true, false);
        if (IsDialogCommand(w[0]))
            return Fail("the start dialog is closed") || (failed = true, false);
        const bool ok = Main(w);
        // Printed even when the command failed, so the transcript shows what the program wrote
        // before the script stopped.
        PrintOutputIfChanged();
        return ok || (failed = true, false);
    }

    std::ostream& out;
    std::string scriptDir;
    std::string sourceDir;
    std::string tempDir;
    std::string workDir;
    std::string homeDir;
    // Grid, output list and profile; the script's own message boxes, shell and peripheral list
    // take the places of the context's recording ones.
    HeadlessContext ctx;
    SessionMessageBox messages;
    // Declared after messages, and so destroyed before the box it was built on.
    std::unique_ptr<HeldMessages> startupMessages;
    SessionShell shell;
    // Must stand before list, whose constructor takes its address.
    HeadlessPeriListWidget widget;
    CPeriList list;
    std::unique_ptr<CTQx_VtxApp> app;
    std::unique_ptr<HeadlessClockView> clockView;  // the open clock view, or none
    // The output as last printed, against which the next print is decided.
    std::vector<std::string> shownOutput;
    std::set<std::string> readOnly;
    std::map<std::string, std::unique_ptr<FolderLock>> held;  // folders another generation holds
    std::vector<std::string> lines;
    // Index of the next line not yet taken. Feed sets it back to 0, so error messages count within
    // the lines last fed.
    std::size_t pos = 0;
    Phase phase = Phase::Setup;
    // Not reset anywhere: after an error Feed refuses further lines and Finish returns false.
    bool failed = false;
};

Session::Session(std::ostream& out, std::string scriptDir, std::string sourceDir, std::string tempDir)
    : state_(std::make_unique<State>(out, std::move(scriptDir), std::move(sourceDir), std::move(tempDir)))
{
}

// Defaulted here and not in the class, because State is a complete type only in this file and
// unique_ptr needs that to delete it.
Session::~Session() = default;

bool Session::Run(const std::vector<std::string>& lines)
{
    // Feed's result can be dropped, as Finish reports the same flag.
    Feed(lines);
    return Finish();
}

// May be called several times before Finish: the program, its phase and any queued answers carry
// over, and just the lines and the cursor are replaced.
bool Session::Feed(const std::vector<std::string>& lines)
{
    if (state_->failed)
        return false;
    state_->lines = lines;
    state_->pos = 0;
    while (state_->Step()) {
    }
    return !state_->failed;
}

bool Session::Finish()
{
    // A script that ends without quit still leaves the program, with its exit save.
    if (!state_->failed && state_->phase == State::Phase::Running) {
        // Unlike quit, this path does not call SaveBeforeExit, so the program cannot refuse to
        // close.
        state_->app->SaveAtExit();
        state_->Print("end of script");
    }
    state_->CloseClockView();
    state_->app.reset();
    return !state_->failed;
}

// Splits at blanks and tabs outside quotes. Quotes may begin or end inside a word: ab"c d"e is the
// one word "abc de".
std::vector<std::string> Session::Words(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    // inWord is kept apart from the text so that "" gives an empty word, which the text alone
    // could not tell from no word.
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < line.size()) {
                const char n = line[++i];
                word += n == 'n' ? '\n' : n;
            } else {
                word += c;
            }
        } else if (c == '"') {
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // The last word has no blank after it. A quote left open runs to the end of the line and still
    // gives its word.
    if (inWord)
        words.push_back(word);
    return words;
}
