// The DAC of TQ6B65x.
#include "kinds/dac_tq6b65/DacTq6b65.h"

#include <cstdint>

#include "TextUtil.h"
#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq6b60/PllCode.h"

using namespace pages;
using pll_code::OnOff;

namespace {

// Shows a DAC's settings on a property page, stores edits in its register words and writes
// Init_DAC from them. Build, Change, Refresh and Generate share no state but the RegImage they are
// given, and read it through the same word and bit constants. Reload and DataText turn raw bits
// into a usable value or text, so the page and the generated code agree on the reload choice.
// Group and item names act as keys between Build, kEdits, kItems and Change, so a renamed item
// must be renamed in each of them.
constexpr int kData = 0, kControl = 2, kInterrupts = 3;
// Bit numbers within the control word. The reload choice takes two bits, 1 and 2, directly above
// the enable bit.
constexpr int kEnableBit = 0, kReloadShift = 1, kBufferBit = 10, kOutputBit = 11;
constexpr int kDmaDoneBit = 0, kUnderrunBit = 1;

constexpr const char* kSwitch[] = {"Disable", "Enable", nullptr};
// The closing nullptr marks the end of the list and is not a choice. The three texts must keep the
// order of kReloadSignals.
constexpr const char* kReloads[] = {"Always", "TIMER10 match", "TIMER11 match", nullptr};
constexpr const char* kReloadSignals[3] = {"DAC_RELOAD_SIGNAL_ALWAYS", "DAC_RELOAD_SIGNAL_TIMER10",
                                           "DAC_RELOAD_SIGNAL_TIMER11"};

// A Flag row names one bit; the Field row adds a width, here 2 for bits 1-2. DAC_DR is absent
// because it is typed text, which Change handles itself.
constexpr EditRow kEdits[] = {
    {"Control reg.", "DACEN", EditAction::Flag, kControl, kEnableBit},
    {"Control reg.", "DAC_BUF_EN", EditAction::Flag, kControl, kBufferBit},
    {"Control reg.", "DAC_OUT_EN", EditAction::Flag, kControl, kOutputBit},
    {"Control reg.", "DACRLDS", EditAction::Field, kControl, kReloadShift, 2},
    {"Interrupt Control", "DMAIE", EditAction::Flag, kInterrupts, kDmaDoneBit},
    {"Interrupt Control", "DUDRUNE", EditAction::Flag, kInterrupts, kUnderrunBit},
};

// The reload choice; a stored 3 counts as the first.
std::uint32_t Reload(const RegImage& b)
{
    const std::uint32_t r = Field(b.word[kControl], kReloadShift, 2);
    // Keeps the result a valid index: 3 would read past the end of the three kReloadSignals and
    // point at the nullptr that closes kReloads.
    return r < 3 ? r : 0;
}

// Used by both Build and Refresh so the item looks the same after an edit as when first shown.
// Only the low 16 bits are taken: 1000 gives 0x03E8.
std::string DataText(const RegImage& b) { return Sprintf("0x%04X", Field(b.word[kData], 0, 16)); }

bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t control = b.word[kControl], interrupts = b.word[kInterrupts];
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.Choice("DACEN", kSwitch, Field(control, kEnableBit, 1), "DAC Enable");
    page.Choice("DAC_BUF_EN", kSwitch, Field(control, kBufferBit, 1), "DAC Buffer Enable");
    page.Choice("DAC_OUT_EN", kSwitch, Field(control, kOutputBit, 1), "DAC Out Enable");
    page.Choice("DACRLDS", kReloads, Reload(b), "Select DAC reload");
    page.Group("Interrupt Control");
    page.Choice("DMAIE", kSwitch, Field(interrupts, kDmaDoneBit, 1), "DMA Complet Interrupt");
    page.Choice("DUDRUNE", kSwitch, Field(interrupts, kUnderrunBit, 1), "DMA Underrun Interrupt");
    // DAC_DR must remain the first item of this group, because Refresh addresses it by index 0.
    page.Group("DAC Buffer/Output");
    page.Text("DAC_DR", DataText(b), "DAC data register value");
    return true;
}

// DAC_DR takes the data register's 16 bits, in decimal or after "0x" in hexadecimal.
constexpr ItemSpec kItems[] = {{.group = "DAC Buffer/Output", .item = "DAC_DR", .takes = WholeOrHexBits(16)}};

bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    // The table covers the flags and the reload choice; an edit it does not match goes on to the
    // DAC_DR test.
    if (ApplyEditRows(kEdits, b, e))
        return true;
    // Without e.read there is no number to store, so the data register keeps its old value.
    // Refresh then shows that value again.
    if (EqualsNoCase(e.group, "DAC Buffer/Output") && EqualsNoCase(e.item, "DAC_DR") && e.read)
        SetField(b.word[kData], 0, 16, static_cast<std::uint32_t>(e.number));
    // Also reached when nothing was stored, so the result does not tell whether the block changed.
    return true;
}

// DAC_DR shows the data register as the code writes it, however it was typed ("1e3" 0x03E8).
bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    SetGroupItem(grid, "DAC Buffer/Output", 0, DataText(b));
    return true;
}

// The interrupt call, the NVIC lines and the handler depend on the same two flags, tested before
// and after the function is closed. Both tests must stay alike, or an enabled interrupt could lack
// its handler.
void Generate(FamilyFrame& family, const RegImage& b, int)
{
    const std::uint32_t control = b.word[kControl];
    const bool dmaDone = Bit(b.word[kInterrupts], kDmaDoneBit), underrun = Bit(b.word[kInterrupts], kUnderrunBit);
    family.BeginInitFunction("Init_DAC");
    family.WritePeriLine("DAC_CFG_Type DAC_config;");
    family.WritePeriLine("");
    family.WritePeriLine("DAC_config.Stanby = %s;", "DISABLE");
    family.WritePeriLine("DAC_config.DAC_Out0 = %s;", OnOff(Bit(control, kOutputBit)));
    family.WritePeriLine("DAC_config.OutBuffer = %s;", OnOff(Bit(control, kBufferBit)));
    family.WritePeriLine("DAC_config.ReloadSignal = %s;", kReloadSignals[Reload(b)]);
    family.WritePeriLine("HAL_DAC_Init(DAC, &DAC_config);");
    family.WritePeriLine("HAL_DAC_SetData(DAC, 0x%04X);", Field(b.word[kData], 0, 16));
    family.WritePeriLine("");
    // Either interrupt is enough, and the call always states both. The underrun argument comes
    // first although its bit is the higher one: an interrupt word of 2 gives
    // DAC_DMA_UNDERRUN_INTR_ENABLE, DAC_DMA_RX_INTR_DISABLE.
    if (dmaDone || underrun) {
        family.WritePeriLine("HAL_DAC_DmaInterrupt(DAC, %s, %s);",
                             underrun ? "DAC_DMA_UNDERRUN_INTR_ENABLE" : "DAC_DMA_UNDERRUN_INTR_DISABLE",
                             dmaDone ? "DAC_DMA_RX_INTR_ENABLE" : "DAC_DMA_RX_INTR_DISABLE");
        WriteNvicLines(family, "DAC", 7, false);
    }
    // DACEN controls only this start call, which comes last so that the DAC runs with its data and
    // interrupts already set up. With DACEN off the configuration is still written.
    if (Bit(control, kEnableBit))
        family.WritePeriLine("HAL_DAC_Start(DAC);");
    // The function has to be closed before the handler is written, as C does not allow one
    // function inside another.
    family.EndInitFunction("");
    if (dmaDone || underrun)
        family.WriteHandlerTemplate(kDacIrqHandler, 0);
}

}  // namespace

const Kind kDacTq6b65{.items = kItems, .build = Build, .change = Change, .refresh = Refresh, .generate = Generate};
