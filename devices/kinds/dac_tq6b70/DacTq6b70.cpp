// The DAC of TQ6B70x.
#include "kinds/dac_tq6b70/DacTq6b70.h"

#include <cstdint>

#include "TextUtil.h"
#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/dac_tq6b65/DacTq6b65.h"
#include "kinds/shared_tq6b60/PllCode.h"

using namespace pages;
using pll_code::OnOff;

namespace {

// Build draws the page from one RegImage, Change writes an edit back into it, Refresh puts the
// offset number into its row, and Generate prints Init_DAC from the same bits. The constants below
// name the words and flag bits they share. Rows are matched by group and item text, so a text
// renamed in Build has to be renamed in kEdits, kItems, Change and Refresh wherever it occurs.
constexpr int kControl = 2, kGain = 3, kOffset = 4;
constexpr int kReloadShift = 1, kFetchBit = 3, kSoftBit = 5, kIrqBit = 7, kReferenceBit = 8;
constexpr int kDirectionBit = 6, kOffsetOnBit = 7;
constexpr int kPairNoYes = 1;

constexpr const char* kReferences[] = {"AVDD", "DAVREF", nullptr};
constexpr const char* kReloads[] = {"Always", "ADPCM match", "T10 rising edge", "T11 rising edge", nullptr};
// The index is the stored code, and the level is -30 dB plus 6 dB times the code: code 7 gives -30
// + 42 = 12dB. kGainCodes has to keep the same order.
constexpr const char* kGains[] = {"-30dB", "-24dB", "-18dB", "-12dB", "-6dB", "0dB",
                                  "6dB",   "12dB",  "18dB",  "24dB",  "30dB", nullptr};
constexpr const char* kDirections[] = {"Subtracted", "Added", nullptr};

// Indexed by the raw two-bit reload field, whose values 0 to 3 all have an entry.
constexpr const char* kReloadCodes[4] = {"DAC_RLDS_ALWAYS", "DAC_RLDS_FADPCM", "DAC_RLDS_TIMER10", "DAC_RLDS_TIMER11"};
// Eleven entries for a four-bit field that can hold 15, so index it only through Gain().
constexpr const char* kGainCodes[11] = {"DAC_PGAn30dB", "DAC_PGAn24dB", "DAC_PGAn18dB", "DAC_PGAn12dB",
                                        "DAC_PGAn6dB",  "DAC_PGAn0dB",  "DAC_PGAp6dB",  "DAC_PGAp12dB",
                                        "DAC_PGAp18dB", "DAC_PGAp24dB", "DAC_PGAp30dB"};

// Flag rows give a word and a bit, Field rows a word, a shift and a width. The offset value has no
// row because it is a typed number, which Change stores itself.
constexpr EditRow kEdits[] = {
    {"Control reg.", "DAC Ref.", EditAction::Flag, kControl, kReferenceBit},
    {"Control reg.", "Interrupt", EditAction::Flag, kControl, kIrqBit},
    {"Control reg.", "SoftOnOff", EditAction::Flag, kControl, kSoftBit},
    {"Control reg.", "Fetch selection", EditAction::Flag, kControl, kFetchBit},
    {"Control reg.", "DAC reload", EditAction::Field, kControl, kReloadShift, 2},
    {"Gain reg.", "Gain", EditAction::Field, kGain, 0, 4},
    {"Offset reg.", "Offset", EditAction::Flag, kOffset, kOffsetOnBit},
    {"Offset reg.", "Direction", EditAction::Flag, kOffset, kDirectionBit},
};

std::uint32_t Gain(const RegImage& b)
{
    const std::uint32_t g = Field(b.word[kGain], 0, 4);
    // A stored 11 to 15 reads as 0, so the page shows -30dB and the code prints DAC_PGAn30dB; the
    // block itself keeps its bits.
    return g <= 10 ? g : 0;
}
std::uint32_t OffsetValue(const RegImage& b) { return Field(b.word[kOffset], 0, 4); }
bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t control = b.word[kControl], offset = b.word[kOffset];
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.Choice("DAC Ref.", kReferences, Field(control, kReferenceBit, 1), "Select DAC reference");
    page.TwoState("Interrupt", kPairDisableEnable, Bit(control, kIrqBit));
    page.TwoState("SoftOnOff", kPairNoYes, Bit(control, kSoftBit));
    page.TwoState("Fetch selection", kPairDisableEnable, Bit(control, kFetchBit));
    page.Choice("DAC reload", kReloads, Field(control, kReloadShift, 2), "Select DAC reload");
    page.Group("Gain reg.");
    page.Choice("Gain", kGains, Gain(b), "Select Gain");
    page.Group("Offset reg.");
    page.TwoState("Offset", kPairDisableEnable, Bit(offset, kOffsetOnBit));
    page.Choice("Direction", kDirections, Field(offset, kDirectionBit, 1), "Select offset direction");
    page.Text("Value (0~15)", "0", "Specifies offset value");
    return true;
}

constexpr ItemSpec kItems[] = {{.group = "Offset reg.", .item = "Value (0~15)", .takes = WholeFrom(0, 15)}};

// "Value (0~15)": the number the frame read by kItems.
bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    if (ApplyEditRows(kEdits, b, e))
        return true;
    // e.number counts only when e.read is set; otherwise the old offset stays. kItems limits the
    // number to 0 to 15, which fits the four bits written here.
    if (EqualsNoCase(e.group, "Offset reg.") && EqualsNoCase(e.item, "Value (0~15)") && e.read)
        SetField(b.word[kOffset], 0, 4, static_cast<std::uint32_t>(e.number));
    return true;
}

bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    // Build creates this row with the text "0" whatever the block holds. The 2 is its place in the
    // group, after Offset (0) and Direction (1), so a row added before it moves the index.
    SetGroupItem(grid, "Offset reg.", 2, Sprintf("%d", OffsetValue(b)));
    return true;
}

void Generate(FamilyFrame& family, const RegImage& b, int)
{
    const std::uint32_t control = b.word[kControl], offset = b.word[kOffset];
    family.BeginInitFunction("Init_DAC");
    family.WritePeriLine("DAC_CFG_Type DA_config;");
    family.WritePeriLine("");
    // The generated code clears the structure first, so a member that gets no line below is zero
    // when DAC_Init reads it.
    family.WritePeriLine("memset((void*)&DA_config, 0, sizeof(DA_config));");
    family.WritePeriLine("DA_config.RefSel = %s;", Bit(control, kReferenceBit) ? "DAC_REFAVREF" : "DAC_REFAVDD");
    family.WritePeriLine("DA_config.IntSel = %s;", OnOff(Bit(control, kIrqBit)));
    family.WritePeriLine("DA_config.SoftOnOff = %s;", OnOff(Bit(control, kSoftBit)));
    family.WritePeriLine("DA_config.FetchSel = %s;", OnOff(Bit(control, kFetchBit)));
    family.WritePeriLine("DA_config.ReloadSel = %s;", kReloadCodes[Field(control, kReloadShift, 2)]);
    family.WritePeriLine("DA_config.PGASel = %s;", kGainCodes[Gain(b)]);
    family.WritePeriLine("DA_config.OffsetSel = %s;", OnOff(Bit(offset, kOffsetOnBit)));
    family.WritePeriLine("DA_config.OffsetDIRSel = %s;",
                         Bit(offset, kDirectionBit) ? "DAC_OFFSETDIRp" : "DAC_OFFSETDIRn");
    family.WritePeriLine("DA_config.OffsetVal = %d;", OffsetValue(b));
    family.WritePeriLine("DAC_Init(DAC, &DA_config);");
    // Without the interrupt the function ends here, with no NVIC lines and no handler. With it,
    // the NVIC lines come before DAC_StartCmd, and the handler template follows EndInitFunction so
    // that it lands outside Init_DAC.
    if (!Bit(control, kIrqBit)) {
        family.WritePeriLine("DAC_StartCmd(DAC, ENABLE);");
        family.EndInitFunction("");
        return;
    }
    WriteNvicLines(family, "DAC", 7, false);
    family.WritePeriLine("DAC_StartCmd(DAC, ENABLE);");
    family.EndInitFunction("");
    family.WriteHandlerTemplate(kDacIrqHandler, 0);
}

}  // namespace

const Kind kDacTq6b70{.items = kItems, .build = Build, .change = Change, .refresh = Refresh, .generate = Generate};
