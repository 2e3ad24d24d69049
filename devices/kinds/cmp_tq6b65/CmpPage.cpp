// The comparator page of the PLL families: page, edit, refresh and pin check.
#include "kinds/cmp_tq6b65/CmpPage.h"

#include <string>

#include "TextUtil.h"
#include "frame/KindSteps.h"
#include "frame/PageParts.h"

using namespace pages;

namespace cmp_tq6b65 {

namespace {

// Decodes a comparator's block for the page and the code writers, stores page edits back into it,
// and checks the pins it needs. Page and writers read through the same small accessors, so both
// see a stored value alike. The debounce base count is the exception to one block per comparator:
// it sits in block 0, so reading or editing it goes through the family. For generation,
// GenInitComparators collects the enabled blocks and opens the function, and the family's writer
// walks them with WriteEachComparator. The constants are word indexes into the block.
constexpr int kControl = 0, kDebounce = 2, kInterruptCtrl = 3, kInterruptEnable = 4;
// The base count fills the upper half of the word whose bits 0-3 hold the shift: base count 0x1234
// with shift 5 reads 0x12340005 when the bits between are clear.
constexpr int kBaseCountShift = 16;

// Indexed by comparator number; the page's first reference choice and the pin check both take the
// name from here.
constexpr const char* kReferencePins[kComparators] = {"CREF0", "CREF1"};
// In these lists the position of a text is the field value it stands for, and nullptr ends the
// list, so a text can't be moved without changing what stored blocks mean.
constexpr const char* kHysteresisVoltages[] = {"5mV", "20mV", nullptr};
constexpr const char* kTriggerOutputs[] = {"Normal", "Invert", nullptr};
constexpr const char* kDetections[] = {"Level", "Rising edge", "Falling edge", "Both edge", nullptr};

// Group and item must be spelled as BuildCmpPage shows them, since an edit arrives by those names.
// The two debounce items are left to ApplyCmpEdit, as they carry numbers and one of them may
// belong to another block.
constexpr EditRow kEdits[] = {
    {"Control reg.", "Hyst.", EditAction::Flag, kControl, 20},
    {"Control reg.", "Hyst.(V)", EditAction::Flag, kControl, 16},
    {"Control reg.", "Comparator", EditAction::Flag, kControl, 12},
    {"Control reg.", "Reference", EditAction::Field, kControl, 4, 2},
    {"Control reg.", "Input", EditAction::Field, kControl, 0, 2},
    {"Interrupt reg.", "Interrupt", EditAction::Flag, kInterruptEnable, 0},
    {"Interrupt reg.", "Trigger output", EditAction::Flag, kInterruptCtrl, 12},
    {"Interrupt reg.", "Trigger polarity", EditAction::LowFlag, kInterruptCtrl, 8},
    {"Interrupt reg.", "Detection", EditAction::Field, kInterruptCtrl, 0, 2},
};

// A field of two bits can hold 3, but the choices end at 2. Turning 3 into 0 keeps the result a
// valid index into tables of three entries.
std::uint32_t FirstOfThree(std::uint32_t value) { return value < 3 ? value : 0; }

const RegImage* BaseCountBlock(const FamilyFrame& family) { return family.Block(kComparatorBlocks, 0); }

std::string BaseCountText(const FamilyFrame& family) { return Sprintf("0x%04X", BaseCount(family)); }

}  // namespace

std::uint32_t Input(const RegImage& b) { return FirstOfThree(InputField(b)); }
// Left unreduced so that a caller can tell a stored 3 from a real 0, which Input hides.
std::uint32_t InputField(const RegImage& b) { return Field(b.word[kControl], 0, 2); }
std::uint32_t Reference(const RegImage& b) { return FirstOfThree(Field(b.word[kControl], 4, 2)); }
std::uint32_t Shift(const RegImage& b) { return Field(b.word[kDebounce], 0, 4); }
std::uint32_t Detection(const RegImage& b) { return Field(b.word[kInterruptCtrl], 0, 2); }
bool IsOn(const RegImage& b) { return Bit(b.word[kControl], 12); }
bool HasHysteresis(const RegImage& b) { return Bit(b.word[kControl], 20); }
bool HysteresisIs20mV(const RegImage& b) { return Bit(b.word[kControl], 16); }
bool InterruptEnabled(const RegImage& b) { return Bit(b.word[kInterruptEnable], 0); }
bool InterruptPolarityLow(const RegImage& b) { return Bit(b.word[kInterruptCtrl], 8); }
bool TriggerInverted(const RegImage& b) { return Bit(b.word[kInterruptCtrl], 12); }

std::uint32_t BaseCount(const FamilyFrame& family)
{
    const RegImage* b = BaseCountBlock(family);
    return b ? Field(b->word[kDebounce], kBaseCountShift, 16) : 0;
}

// Goes by the entry list, not by bit 12 of the control word: an enabled entry gets its set-up code
// even when IsOn is false.
bool ComparatorEnabled(const FamilyFrame& family, int instance)
{
    const BlockSpec* blocks = family.SpecOf(kComparatorBlocks);
    // Index 0 is a valid entry, hence the comparison with zero instead of a plain truth test.
    return blocks && family.EnabledEntry(FamilyFrame::InstanceName(*blocks, instance)) >= 0;
}

void GenInitComparators(FamilyFrame& family, ComparatorsWriter write)
{
    // Starts as all nullptr, so a comparator that is skipped below stays marked as absent.
    EnabledComparators blocks{};
    for (int n = 0; n < kComparators; ++n)
        if (ComparatorEnabled(family, n))
            blocks[n] = family.Block(kComparatorBlocks, n);
    // Leaves before the function is begun, so no empty Init_Comparator is written.
    if (!blocks[0] && !blocks[1])
        return;
    family.BeginInitFunction("Init_Comparator");
    write(family, blocks);
}

// Tests both comparators even if one is disabled, because they share the interrupt. Each status is
// cleared ahead of the place for the user's code.
std::string ComparatorHandler(const char* getStatus, const char* clearStatus, const char* const (&names)[kComparators])
{
    std::string text = "void CMP_CRC_IRQHandler(void)\n{\n";
    for (int n = 0; n < kComparators; ++n)
        text += Sprintf("\tif (%s(%s))\t//COMP%d Interrupt\n"
                        "\t{\n"
                        "\t\t%s(%s);\n"
                        "\t\t\n"
                        "\t\t//TO DO: Add your code from here.\n"
                        "\t\t\n"
                        "\t}\n",
                        getStatus, names[n], n, clearStatus, names[n]);
    return text + "}\n";
}

bool WriteEachComparator(const EnabledComparators& blocks,
                         const std::function<void(const RegImage& block, int instance, bool first)>& write)
{
    bool interrupt = false;
    bool first = true;
    for (int n = 0; n < kComparators; ++n) {
        if (!blocks[n])
            continue;
        // `first` follows what has been written, not the number: with Comparator1 alone enabled,
        // the call gets n = 1 and first = true.
        write(*blocks[n], n, first);
        first = false;
        interrupt = interrupt || InterruptEnabled(*blocks[n]);
    }
    return interrupt;
}

bool BuildCmpPage(FamilyFrame& family, PropertyGrid* grid, const RegImage& b, int instance, const CmpInputs& inputs)
{
    // Any other instance gets no rows; the pin tables below hold just two comparators.
    if (instance < 0 || instance >= kComparators)
        return true;
    const std::uint32_t control = b.word[kControl];
    const char* const references[] = {kReferencePins[instance], "BGR 1V", "DAC out", nullptr};
    const char* const* pins = inputs.pins[instance];
    const char* const inputNames[] = {pins[0], pins[1], pins[2], nullptr};
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.TwoState("Hyst.", kPairDisableEnable, Bit(control, 20));
    page.Choice("Hyst.(V)", kHysteresisVoltages, Field(control, 16, 1), "Select Hysterisis voltage");
    page.TwoState("Comparator", kPairDisableEnable, Bit(control, 12));
    page.Choice("Reference", references, Reference(b), "Select Reference");
    page.Choice("Input", inputNames, Input(b), "Select Input");
    page.Group("Debounce reg.");
    // RefreshCmpPage addresses this row and the next by position, 0 and 1 in their group, so their
    // order has to match there.
    page.Text("Base count hex", BaseCountText(family), "Specifies Debounce time base counter value");
    page.Text("Shift (0~15)", Sprintf("%d", Shift(b)), "Specifies offset value");
    page.Group("Interrupt reg.");
    page.TwoState("Interrupt", kPairDisableEnable, InterruptEnabled(b));
    page.Choice("Trigger output", kTriggerOutputs, Field(b.word[kInterruptCtrl], 12, 1), "Select Trigger output polarity");
    // The stored bit is 1 for low while the page lists low first, so it is inverted here and
    // written back through the LowFlag row of kEdits.
    page.TwoState("Trigger polarity", kPairLowHigh, !InterruptPolarityLow(b));
    page.Choice("Detection", kDetections, Detection(b), "Select Interrupt detection");
    return true;
}

const ItemSpec kCmpItems[] = {
    {.group = "Debounce reg.", .item = "Base count hex", .takes = HexBits(16)},
    {.group = "Debounce reg.", .item = "Shift (0~15)", .takes = WholeFrom(0, 15)},
};

void ApplyCmpEdit(FamilyFrame& family, RegImage& b, const PageEdit& e, int instance)
{
    // Stops when a row of kEdits has taken the edit, when it belongs to another group, or when its
    // text did not read as a number.
    if (ApplyEditRows(kEdits, b, e) || !EqualsNoCase(e.group, "Debounce reg.") || !e.read)
        return;
    const auto number = static_cast<std::uint32_t>(e.number);
    if (EqualsNoCase(e.item, "Base count hex")) {
        RegImage* shared = family.Block(kComparatorBlocks, 0);
        RegImage& target = shared ? *shared : b;
        // Without a block 0, the page of instance 0 stores into its own block and an edit from the
        // other page is dropped.
        if (shared || instance == 0)
            SetField(target.word[kDebounce], kBaseCountShift, 16, number);
    } else if (EqualsNoCase(e.item, "Shift (0~15)")) {
        SetField(b.word[kDebounce], 0, 4, number);
    }
}

void RefreshCmpPage(FamilyFrame& family, PropertyGrid* grid, const RegImage& b)
{
    // The base count is read from block 0 again, so the page shows the shared value even when its
    // own block is a different one.
    SetGroupItem(grid, "Debounce reg.", 0, BaseCountText(family));
    SetGroupItem(grid, "Debounce reg.", 1, Sprintf("%d", Shift(b)));
}

bool CheckComparators(FamilyFrame& family, const BlockSpec& blockSpec, const CmpInputs& inputs)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int n, int& blame) {
        if (n < 0 || n >= kComparators)
            return true;
        // Logs and blames when no pin carries the function. The result is combined as
        // `selected(...) && ok`, with the call first, so a missing reference does not suppress the
        // message about a missing input.
        auto selected = [&](const char* pin, const char* message) {
            if (family.CountPinsUsing(pin) > 0)
                return true;
            family.LogMessage(message, entry, pin);
            blame = family.FindPeri(entry);
            return false;
        };
        const std::uint32_t control = b.word[kControl];
        bool ok = true;
        if (Field(control, 4, 2) == 0)
            ok = selected(kReferencePins[n], "%s : pin %s is not selected as reference") && ok;
        if (const std::uint32_t input = InputField(b); input < 3)
            ok = selected(inputs.pins[n][input], "%s : pin %s is not selected as input") && ok;
        return ok;
    });
}

}  // namespace cmp_tq6b65
