// FamilyFrame: what every device family is built on. A family is its description (peripheral
// definitions, settings blocks with their kinds and project-file keys, its own pages, and the
// orders of recomputation, checks, generation and project records) plus the members that other
// families or the shell call by name. The frame runs the description: page dispatch by entry
// name, the orders, the block records of the project data file, the common pin-check form and
// the peripheral-definition look-ups.
#pragma once

#include <any>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "CDev_Parent.h"
#include "frame/Kind.h"

class IClockView;
class Property;
class PropertyGrid;

// A page the family builds itself (the clock page, the GPIO port pages, a page of its own).
// `index` is the port for the port pages and the NamedPage's index otherwise.
struct FamilyPage {
    bool (*build)(FamilyFrame& family, PropertyGrid* grid, int index) = nullptr;
    bool (*change)(FamilyFrame& family, const PageEdit& edit, int index) = nullptr;
    // nullptr: the base RefreshPinGrid for port pages, nothing for the others.
    bool (*refresh)(FamilyFrame& family, PropertyGrid* grid, int index) = nullptr;
    // What each editable item of the page takes (as Kind::items), and the field table whose rows
    // say it for the items the field engine shows.
    ItemSpecs items{};
    const PropDesc* (*fields)(FamilyFrame& family, int index) = nullptr;
};

struct NamedPage {
    const char* entry;
    FamilyPage page;
    int index = 0;
};

// One step of an order: the kind's step on the blocks named `blocks` (skipped when the family has
// no such blocks), or the family's own step.
struct FamilyStep {
    const char* blocks = nullptr;
    bool (*own)(FamilyFrame& family) = nullptr;
};

enum class GenForm {
    Own,      // the family's own step, once
    Kind,     // the kind's generator, per enabled instance
    InlineA,  // Init_ function from the kind's body table, then its handler table
    InlineB,  // Init_ function from the kind's body table, then its handler template
};

struct GenStep {
    const char* blocks;                           // blocks of the Kind and Inline forms
    GenForm form = GenForm::Kind;
    const char* function = nullptr;               // Inline forms: name format, "%d" takes the instance
    void (*own)(FamilyFrame& family) = nullptr;   // GenForm::Own
};

// One record group of the project data file: written in order, read back in the same order.
struct RecordStep {
    bool (*save)(FamilyFrame& family, std::FILE* file);
    bool (*load)(FamilyFrame& family, std::FILE* file);
};

struct FamilyDesc {
    const char* const* periDefinitions = nullptr;  // ended by nullptr
    int maxDefinitions = 0;                        // strings CountPeriPins and GetPeriPinName look at
    FamilyPage clockPage{};                        // entry "Clock"
    char lastPort = 0;                             // entries "GPIO-A" up to "GPIO-<lastPort>"
    FamilyPage portPage{};
    std::span<const NamedPage> pages{};              // further entries with a page of the family's own
    std::span<const BlockSpec> blocks{};             // in the order of the project data file
    std::span<const FamilyStep> recompute{};
    std::span<const FamilyStep> checks{};
    std::span<const GenStep> generation{};
    std::span<const RecordStep> records{};           // empty: the family keeps no project data
};

// Record steps every family may list: the project paths, the entries' enables, the pin lines,
// and every saved block in block order, instance by instance.
bool SaveProjectPathRecords(FamilyFrame& family, std::FILE* file);
bool LoadProjectPathRecords(FamilyFrame& family, std::FILE* file);
bool SavePeriEnableRecords(FamilyFrame& family, std::FILE* file);
bool LoadPeriEnableRecords(FamilyFrame& family, std::FILE* file);
bool SavePinRecords(FamilyFrame& family, std::FILE* file);
bool LoadPinRecords(FamilyFrame& family, std::FILE* file);
bool SaveBlockRecords(FamilyFrame& family, std::FILE* file);
bool LoadBlockRecords(FamilyFrame& family, std::FILE* file);
inline constexpr RecordStep kProjectPathsRecord{SaveProjectPathRecords, LoadProjectPathRecords};
inline constexpr RecordStep kPeriEnablesRecord{SavePeriEnableRecords, LoadPeriEnableRecords};
inline constexpr RecordStep kPinLinesRecord{SavePinRecords, LoadPinRecords};
inline constexpr RecordStep kBlockRecords{SaveBlockRecords, LoadBlockRecords};

class FamilyFrame : public CDev_Parent {
public:
    explicit FamilyFrame(const FamilyDesc& desc);
    ~FamilyFrame() override;

    const FamilyDesc& Desc() const { return desc_; }

    // ---- Operations the frame runs from the description ------------------------------------
    void BuildPeriList() override;
    bool BuildPeriGrid(PropertyGrid* grid) override;
    bool OnPeriPropChanged(Property* prop) override;
    bool RefreshPeriGrid(PropertyGrid* grid) override;
    // The recompute steps in order.
    bool RecalcDerived() override;
    // Clears the output list, runs the check steps whatever each returns, refreshes the
    // peripheral list; FALSE (no caller reads it).
    bool RunChecks() override;
    // The base part (files opened), the generation steps, the files closed.
    bool GenerateCode(CDev_Parent* dev, const std::string& projectDir) override;
    bool SaveDeviceSettings() override;
    bool LoadDeviceSettings() override;
    // Zeroes every block and applies each kind's block defaults.
    void ResetDefaults() override;

    // ---- Blocks -------------------------------------------------------------------------------
    // The blocks of that id ("UART"), empty when the family has none.
    std::span<RegImage> Blocks(const std::string& id);
    std::span<const RegImage> Blocks(const std::string& id) const;
    RegImage* Block(const std::string& id, int instance);
    const RegImage* Block(const std::string& id, int instance) const;
    const BlockSpec* SpecOf(const std::string& id) const;
    // Entry name of an instance ("UART3", "WDT").
    static std::string InstanceName(const BlockSpec& blockSpec, int instance);

    // ---- Clocks -------------------------------------------------------------------------------
    // The frequency in Hz of a named clock as the last clock computation left it; 0 for a clock
    // the family lacks or that is stopped.
    virtual double ClockHz(ClockRef clock) const;
    // The setting of the Clock page that moves a named clock, as an advice names it ("MCLK",
    // "PCLK", an item such as "UARTCSEL"); "" where the family has none. The bus clocks by
    // their names unless a family says otherwise.
    virtual std::string ClockSetting(ClockRef clock) const;
    // The clock the description binds the blocks of `blockSpec` to.
    double BlockClockHz(const BlockSpec& blockSpec) const { return ClockHz(blockSpec.clock); }
    // The clock of one instance where the family binds consecutive selectors to consecutive
    // instances: the bound clock's index plus the instance.
    double InstanceClockHz(const BlockSpec& blockSpec, int instance) const
    {
        return ClockHz({blockSpec.clock.name, blockSpec.clock.index + instance});
    }
    // The clock an entry's block is bound to (a selector's by its instance); none for an entry
    // without a block.
    ClockRef EntryClock(const std::string& entry);

    // ---- Define list --------------------------------------------------------------------------
    std::string classDefines;  // head of the define list; empty in the built families
    // The define list: classDefines, then the code string of every choice of the OPTION block's
    // instance, joined by commas; classDefines alone when the family has no such block.
    void AddOptionDefines(int instance = 0);
    // AddOptionDefines(0) as a recompute step.
    static bool OptionDefinesStep(FamilyFrame& family);

    // ---- Checks -------------------------------------------------------------------------------
    // The common check form, steps 2 to 5, for one enabled entry: every pin function of the
    // entry's definition (at most 16) is tested; FALSE when a failing problem was logged, and
    // `blame` is updated.
    enum class Blame { PortOfPin, FixedEntry, Self, None };
    struct PinRule {
        bool reportMissing = true;
        bool missingFails = true;     // a missing pin makes the result FALSE and sets the blame
        bool reportDuplicate = true;
        Blame blame = Blame::PortOfPin;
        const char* fixedEntry = nullptr;  // "GPIO-C" for Blame::FixedEntry
    };
    bool CheckEntryPins(const std::string& entry, const PinRule& rule, int& blame);
    // The port entry "GPIO-%C" of the first package pin that offers the function, -1 when none.
    int PortEntryOfFunction(const std::string& function) const;
    // Index of the entry when the list has it and it is enabled, else -1 (a check skips it).
    int EnabledEntry(const std::string& name) const;
    // Stores a check's blame in the entry (the target of its last problem, -1 for none).
    void SetBlame(int entry, int blame);

    // ---- Peripheral definitions -----------------------------------------------------------------
    // CountPeriPins and GetPeriPinName over the family's definitions.
    int CountPeriPins(const std::string& name) const;
    std::string GetPeriPinName(const std::string& name, int k) const;

    // ---- Items --------------------------------------------------------------------------------
    // The declaration of an item of an entry's page (the Clock page, a port page, a named page
    // or a block's entry): its row in the kind's or the page's items, what it takes from its
    // field's row where the field engine shows it; nothing for an item nothing declares.
    std::optional<ItemSpec> DeclaredItem(const std::string& entry, const std::string& group, const std::string& item);
    // The family's settings outside its blocks (its clock fields), as one value a trial keeps and
    // puts back; a family whose settings all live in its blocks keeps none.
    virtual std::any OwnSettings() const { return {}; }
    virtual void SetOwnSettings(const std::any&) {}
    // While the frame tries settings (and puts them back): a family shows no message then.
    bool Trying() const { return trying_ > 0; }

    // ---- What the user typed ----------------------------------------------------------------
    // Whether the user typed the value of that item of the entry's page (an edit the frame took,
    // in the page or in the clock view), whatever the value is: kept in the project data file,
    // cleared by the defaults. A value nobody typed is a default.
    bool Typed(const std::string& entry, const std::string& group, const std::string& item) const;
    // Marks that item typed: an edit of it taken outside the frame's pages.
    void MarkTyped(const std::string& entry, const std::string& group, const std::string& item);
    // A clock view's edit box that sets the Clock page's item `group`/`item`: where the user
    // changed its text from `shown`, taken as an edit of that item (read by its declaration; a
    // text it refuses is told with its message and changes nothing); false where nothing was taken.
    bool ClockBoxEdit(IClockView& view, int id, const std::string& shown, const std::string& group,
                      const std::string& item);
    // Whether the data file being read keeps those marks; one written before them does not,
    // and its typed values are then the ones that differ from what the device held before.
    bool FileMarksTyped() const { return fileMarksTyped_; }
    // Every entry whose page may declare a value: the Clock page, the family's pages, each
    // listed block.
    std::vector<std::string> PageEntries() const;
    // The settings that, each made alone on the entry's page or else on the Clock page, make
    // `holds` true, as a line names them ("CKSEL PCLK", "a larger Divisor", "ADCCDIV (1 to
    // 255)"): the first choice of an item that does, at most three items. `same` names what
    // `holds` tests (a clock, a block's clock) where several entries ask it: the Clock page's
    // answer for it is found once in a check run.
    // With `ownPageOnly`, the entry's page alone.
    std::vector<std::string> SettingsWhere(const std::string& entry, const std::function<bool()>& holds,
                                           const std::string& same = {}, bool ownPageOnly = false);
    // "set A or B"; "" for none.
    static std::string SetText(const std::vector<std::string>& settings);

    // The name of the entry at the context's selected line, nullptr when none.
    const std::string* SelectedEntryName() const;
    // Port index of an entry "GPIO-A" .. "GPIO-<lastPort>", -1 for any other name.
    int PortOfEntry(const std::string& name) const;

private:
    struct Slot {
        const BlockSpec* blockSpec;
        std::vector<RegImage> blocks;
    };
    // An entry's page as the frame runs it: a family page, or a kind's page of one block.
    struct PageOf {
        std::string entry;
        const FamilyPage* page = nullptr;
        int index = 0;
        Slot* slot = nullptr;
        int instance = 0;
        const Kind* kind() const { return slot ? slot->blockSpec->kind : nullptr; }
        explicit operator bool() const { return page || kind(); }
    };
    PageOf FindPage(const std::string& entry);
    ItemPlace PlaceOf(const PageOf& page);
    ItemSpecs SpecsOf(const PageOf& page) const;
    std::optional<ItemSpec> DeclaredOn(const PageOf& page, const std::string& group, const std::string& item) const;
    void BuildPage(const PageOf& page, PropertyGrid* grid);
    void RefreshPage(const PageOf& page, PropertyGrid* grid);
    // Applies an edit of an item (its text read by the item's declaration); false where the
    // declaration refuses the text, which then changes nothing.
    bool ApplyEdit(const PageOf& page, PageEdit edit);
    // Every text item of the page takes what its declaration says.
    void DeclareItems(const PageOf& page, PropertyGrid* grid);

    // ---- Trying settings ---------------------------------------------------------------------
    struct SettingsKept {
        std::vector<std::vector<RegImage>> blocks;
        std::vector<ClockItem> clockItems;
        std::any own;
        std::set<std::string> typed;
    };
    SettingsKept KeepSettings() const;
    void PutBack(const SettingsKept& kept);
    // One setting of a page to try: an item with a choice or a number, and how it is named.
    struct PageSetting {
        std::string entry;  // the page
        std::string group;
        std::string item;
        std::string named;  // "Clock source PCLK/2", "a larger divisor(1~64)"
        PageEdit edit;
        bool choice = false;
    };
    // The settings of an entry's page that can be tried one at a time: every other choice of a
    // choice item, a number item's next numbers on either side.
    // With `ends`, a whole number's least and largest too, named with the number ("Clock divisor 255").
    std::vector<PageSetting> SettingsOf(const std::string& entry, bool ends = false);
    // `look` of the page as a select shows it, built while trying; the settings put back after.
    void LookAtPage(const PageOf& page, const std::function<void(const PropertyGrid&)>& look);
    // The item `group`/`name` of an entry's page typed with each of `values` it takes (as the
    // user would type it further than before), as settings to try; unnamed: none to advise.
    std::vector<PageSetting> TypedFurther(const std::string& entry, const std::string& group, const std::string& name,
                                          std::initializer_list<double> values);
    // `look` of the settings after each one is made and recomputed, the settings put back
    // after each.
    // `look` of each setting is given it and a test, to call before it keeps the setting, of
    // whether it is the setting a user makes by its name: a choice its page shows as chosen (a
    // page may put another in its place, as a PLL input changed for the MCLK it feeds), and,
    // with `sameLayout`, after which the page shows the same items.
    using Look = std::function<void(const PageSetting&, const std::function<bool()>& keepsLayout)>;
    void TryEach(const std::vector<PageSetting>& settings, const Look& look, bool sameLayout = false);
    // An entry's page as it shows now: its groups and shown, enabled items as one text, and
    // what item `group`/`item` shows ("" where the page shows no such item).
    struct PageLook {
        std::string layout;
        std::string value;
    };
    PageLook LookAt(const std::string& entry, const std::string& group = {}, const std::string& item = {});
    int trying_ = 0;
    // The typed marks, "<entry>|<group>|<item>" as the page and the declaration name them.
    std::set<std::string> typed_;
    bool fileMarksTyped_ = true;
    // The key of a declaration's mark on an entry's page; "" where the page declares no such item.
    std::string TypedKey(const PageOf& page, const std::string& group, const std::string& item) const;
    void SaveTypedMarks(std::FILE* file) const;
    // Reads the marks of the file; false where it keeps none (written before them).
    bool LoadTypedMarks(std::FILE* file);
    // What each declared time, rate, frequency or share asks now, by its mark's key.
    std::map<std::string, double> AskedValues();
    // The typed marks of a file written before them: each value that differs from `before`.
    void MarkChangedValues(const std::map<std::string, double>& before);
    // The Clock page's answers of SettingsWhere in the check run at hand, by what was asked.
    bool checking_ = false;
    std::map<std::string, std::vector<std::string>> clockPageFound_;
    std::vector<Slot>& Slots() const;
    // The slot's blocks, made (with the kind's defaults) when first asked for.
    std::vector<RegImage>& BlocksOf(const Slot& slot) const;
    static void ApplyDefaults(Slot& slot);
    const Slot* FindSlot(const std::string& id) const;
    Slot* FindSlot(const std::string& id);
    // The listed block an entry name selects.
    bool FindEntry(const std::string& name, Slot*& slot, int& instance);
    const NamedPage* FindNamedPage(const std::string& name) const;
    void RunStep(const FamilyStep& step, bool check);
    // A kind's page built and refreshed: its own functions, else the field engine over its table.
    void BuildKindPage(const Kind& kind, PropertyGrid* grid, RegImage& block, int instance);
    void RefreshKindPage(const Kind& kind, PropertyGrid* grid, RegImage& block, int instance);
    // After the checks: every held value a ticked entry's kind or a family page declares is told
    // ("<entry> : <item> <typed> is held to <achieved>, set <what>"), and the entry blamed on
    // itself where no check blamed it; one the code gets nothing of, in an entry no check noted,
    // as "<entry> : <item> <typed> cannot be given, set <what>", the entry noted as not computable.
    void TellHeldValues();
    // A typed value of a ticked entry's page, what the code gets for it, and how to read that
    // again once another setting is tried.
    struct Judged {
        std::string entry;
        std::string group, name;  // the page item
        std::string told;         // the item as the line names it (with its group where repeated)
        std::string teller;       // the entry it was typed into, where its kind keeps that
        Quantity quantity = Quantity::Time;
        Asked asked;
        double achieved = 0;
        double step = 0;
        bool showsRequest = false;
        bool zeroGiven = false;
        bool notAbove = false;
        // The item itself typed further gives more (or less) than now: what the code gets is
        // the nearest it gives, not the most (or least).
        bool givesBeyond = false;
        std::function<std::optional<double>()> reread;
    };
    std::vector<Judged> JudgedOn(const std::string& entry);
    // The settings of the entry's page, else of the Clock page, that each move the value toward
    // what was typed, as the line names them, the nearest first.
    // `passed[k]`: a setting moves the value toward what was typed, though no nearer (past it).
    void FindAdvice(std::vector<Judged*>& held, std::vector<std::vector<std::string>>& advice,
                    std::vector<bool>& passed);
    // The block a kind sets by default for an instance (zeroed, then its reset).
    RegImage DefaultBlock(const BlockSpec& blockSpec, int instance) const;
    // After the checks: a ticked entry whose page shows a value as "Error" or "Stop" and that no
    // check told is told (its first such item and what to set) and noted as not computable, so
    // that the generation names it; its mark in the list stays what its own check set.
    void TellUntoldPageValues();
    // The line that tells the first value the instance's page shows as "Error" or "Stop", with
    // the settings after which it shows a number; "" for none. `divisorSet`: the divisor a trial
    // set to give a clock, which the line then does not name.
    // The line's head and what to set (empty: none), or an empty head where nothing is told.
    std::pair<std::string, std::string> UntoldPageValueLine(Slot& slot, int instance, const std::string& divisorSet = {});
    // An entry's page as a select shows it: every group, item and value, as one text.
    std::string PageText(const std::string& entry);
    // The lines UntoldPageValueLine gave, by the entry, its block and the Clock page as they were.
    std::map<std::string, std::pair<std::string, std::string>> untoldLines_;
    struct ShownValue {
        std::string group;
        std::string item;
        std::string value;
        bool choice = false;
    };
    // The values a page shows, groups' items in order; a hidden group hides its items.
    static std::vector<ShownValue> ShownValues(const PropertyGrid& grid);
    // An item of an entry's page as a select shows it now, on a copy of its block.
    ShownValue ShownAgain(const std::string& entry, const ShownValue& item);
    // After the checks: a divisor a ticked entry's kind declares that lies below what it takes
    // ("<entry> : <item> 0 gives no clock, set <item> (1 to 64)"), noted and blamed on the entry.
    void TellDivisors();
    // The divisors TellDivisors told in the check run at hand, each as the setting that gives its
    // clock (the divisor at its least), and the entries the checks noted before it.
    std::vector<PageSetting> divisorsTold_;
    std::vector<std::string> notedByChecks_;
    void RunGenStep(const GenStep& step);
    void GenerateInline(const GenStep& step, const Slot& slot, int instance);

    friend bool SaveBlockRecords(FamilyFrame& family, std::FILE* file);
    friend bool LoadBlockRecords(FamilyFrame& family, std::FILE* file);

    const FamilyDesc& desc_;
    mutable std::vector<Slot> slots_;  // made on first use, each slot's blocks on theirs
    // The listed blocks by entry name in lower case: the slot's index and the instance. The first
    // of a name a family lists twice is the one found, as in the slots' order.
    std::map<std::string, std::pair<std::size_t, int>> entryIndex_;
};

// Look-ups in a peripheral definition list (ended by nullptr, at most `maxStrings` looked at):
// the first string that begins with `name` (case-sensitively), nullptr when none; the number
// of its pin functions (at most 16, -1 without a string); its k-th pin function (at most 20
// characters, empty when there is none).
const char* FindPeriDefinition(const char* const* list, int maxStrings, const std::string& name);
int CountDefinitionPins(const char* const* list, int maxStrings, const std::string& name);
std::string DefinitionPinName(const char* const* list, int maxStrings, const std::string& name, int k);

// A family's settings outside its blocks as one value (FamilyFrame::OwnSettings), made from and
// put back into the members `members` names (a family's std::tie of them).
template <class... T>
std::any KeepMembers(const std::tuple<T&...>& members)
{
    return std::tuple<T...>(members);
}
template <class... T>
void PutBackMembers(std::tuple<T&...> members, const std::any& kept)
{
    members = std::any_cast<const std::tuple<T...>&>(kept);
}

// The family a kind runs on, as the type the kind needs of it (a group's frame or an interface
// the families that share the kind implement).
template <class Host>
Host& HostOf(FamilyFrame& family)
{
    return dynamic_cast<Host&>(family);
}
template <class Host>
const Host& HostOf(const FamilyFrame& family)
{
    return dynamic_cast<const Host&>(family);
}

