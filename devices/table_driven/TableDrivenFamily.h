// TableDrivenFamily: what the four table-driven family classes share. Each class holds one and
// hands it its static description; it keeps the family's frequencies, clock items and settings
// blocks and runs the glue: defaults, page dispatch by entry name, derived values, the common
// check form, the project-data records, the define list and the generation order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "CDev_Parent.h"
#include "TdKind.h"

class Property;
class PropertyGrid;

// The settings blocks of one kind in a family, in the order the project data file keeps them.
struct TdBlockSpec {
    const char* stem;     // entry name, or its stem when the names carry the instance digit
    int count;            // instances
    bool numbered;        // entry names are stem + instance ("UART3"); otherwise the stem alone
    bool listed;          // the peripheral list has entries for them (not the TQ4D DMA blocks)
    char key;             // key character of the project data file
    const TdKind* kind;
};

// A family clock item filled from a selector pair of the clock page; ids 0 fill nothing.
struct TdClockItemSpec {
    int selectorId;
    int dividerId;
};

// Key character of a ClockItem record and the item it holds.
struct TdItemKey {
    char key;
    int item;
};

enum class TdGenForm { Kind, InlineA, InlineB };

// One step of GenerateCode's instance walk: every instance of the blocks named by `stem`.
struct TdGenStep {
    const char* stem;
    TdGenForm form;
    const char* function;  // name format of an inline Init_ function ("%d" takes the instance)
};

struct TdFamilyDesc {
    TdFamilyId id;
    const char* const* periDefinitions;  // ended by nullptr
    int maxDefinitions;                  // strings looked at by CountPeriPins and GetPeriPinName
    char lastPort;                       // "GPIO-A" up to this letter
    const PropDesc* clockFields;
    const CodeLine* clockCode;
    std::span<const TdClockItemSpec> clockItems;
    std::span<const TdItemKey> itemKeys;
    std::span<const TdBlockSpec> blocks;
    std::span<const TdGenStep> generation;
    int uartClockItem;
    int wdtClockItem;
    double mclkLimitHz;
    const char* mclkMessage;
    bool hseRangeCheck;
    bool pllRangeCheck;
};

// The sixteen frequency members, in declaration order.
enum TdFreq {
    kNomLsi, kNomHsi, kHseXtal, kNomLse, kSpare5, kPllIn, kActLsi, kActHsi, kActHse, kActLse,
    kSpare11, kPllOut, kMclk, kHclk, kPclk, kSpare16, kFreqCount
};

class TableDrivenFamily {
public:
    TableDrivenFamily(CDev_Parent& dev, const TdFamilyDesc& desc);

    CDev_Parent& dev() { return dev_; }
    const CDev_Parent& dev() const { return dev_; }
    const TdFamilyDesc& desc() const { return desc_; }
    bool isTQ8D406() const { return desc_.id == kTQ8D406; }

    // ---- State ----------------------------------------------------------------------------
    std::string classDefine;
    double freq[kFreqCount] = {};
    std::vector<ClockItem> clockItems;
    RegImage clock{};

    // The blocks of a kind (by its stem, "UART"), empty when the family lacks it.
    std::span<RegImage> Blocks(const std::string& stem);
    RegImage* Block(const std::string& stem, int instance);
    const TdBlockSpec* BlockOf(const std::string& stem) const;
    static std::string InstanceName(const TdBlockSpec& block, int instance);

    // ---- Operations of the class --------------------------------------------------------
    void ResetDefaults();
    void BuildPeriList();
    bool BuildPeriGrid(PropertyGrid* grid);
    bool OnPeriPropChanged(Property* prop);
    bool RefreshPeriGrid(PropertyGrid* grid);
    bool RecalcDerived();
    // The clock computation, first step of RecalcDerived.
    void CalcClockTree();
    bool BuildClockGrid(PropertyGrid* grid);
    bool OnClockPropChanged(const TdEdit& edit);
    bool RefreshClockGrid(PropertyGrid* grid);
    bool SaveDeviceSettings();
    bool LoadDeviceSettings();
    void AddOptionDefines(int instance);
    bool GenerateCode(CDev_Parent* device, const std::string& projectDir);

    // ---- Checks -------------------------------------------------------------------------
    void BeginChecks();
    void EndChecks();
    bool CheckClock();
    // Check<Kind> of a kind that the family holds under `stem`.
    bool RunKindCheck(const std::string& stem);

    // The common check form, steps 2 to 5, for one enabled entry: every pin function of the
    // entry's definition (at most 16) is tested; returns FALSE when a failing problem was
    // logged and updates `blame`.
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

    // CountPeriPins and GetPeriPinName over this family's definitions.
    int CountPeriPins(const std::string& name) const;
    std::string GetPeriPinName(const std::string& name, int k) const;

    // Frequency of a family clock item, 0 for an index the family does not have.
    double ItemFreq(int item) const;

    // The clock that counts the watchdog, divided by its prescaler (word 2 of the WDT block):
    // the WDT clock item when "Clock Source" selects it, else MCLK.
    double WdtCountClock() const;

private:
    struct Slot {
        const TdBlockSpec* block;
        std::vector<RegImage> blocks;
    };
    // The slot of a kind's blocks by its stem, nullptr when the family lacks it.
    Slot* FindSlot(const std::string& stem);
    const Slot* FindSlot(const std::string& stem) const;
    // The listed block an entry name selects.
    bool FindEntry(const std::string& name, Slot*& slot, int& instance);
    const std::string* SelectedEntryName() const;
    int PortOfEntry(const std::string& name) const;

    void CalcClockItems();
    void DeriveSpiSpeeds();
    void DeriveUartBauds();
    void RunKindDerive(const std::string& stem);

    void GenerateInstances();
    void GenerateInline(const TdGenStep& step, Slot& slot, int instance);

    CDev_Parent& dev_;
    const TdFamilyDesc& desc_;
    std::vector<Slot> slots_;
};

// Look-ups in a peripheral definition list (ended by nullptr, at most `maxStrings` looked at):
// the first string that begins with `name` (case-sensitively), nullptr when none; the number
// of its pin functions (at most 16, -1 without a string); its k-th pin function (at most 20
// characters, empty when there is none).
const char* FindPeriDefinition(const char* const* list, int maxStrings, const std::string& name);
int CountDefinitionPins(const char* const* list, int maxStrings, const std::string& name);
std::string DefinitionPinName(const char* const* list, int maxStrings, const std::string& name, int k);
