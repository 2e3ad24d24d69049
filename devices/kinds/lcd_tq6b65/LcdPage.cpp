// The LCD page the PLL families and TQ6N50x share.
#include "kinds/lcd_tq6b65/LcdPage.h"

#include "frame/PageParts.h"

using namespace pages;

namespace lcd_tq6b65 {

namespace {

// Indexes into RegImage::word. The accessors, the edit rows and the three generators all depend on
// this layout, so moving a word means changing kEdits and the accessors together.
constexpr int kControl = 0, kBias = 1, kBiasSource = 2, kClockSource = 3;

// The position of a text is the value stored in word 3, and nullptr ends the list. Each generator
// has its own kClockSources in the same order, so a reordering here would make the page show one
// clock and the code select another.
constexpr const char* kPllClockSources[] = {"MCCR5", "XSOSC", "WDTRC", nullptr};
constexpr const char* kTq6n50ClockSources[] = {"MCLK/2 clock", "XSOSC clock", "WDTRC clock", nullptr};
constexpr const char* kBiasResistors[] = {"RLCD3", "RLCD1", "RLCD2", "RLCD4", nullptr};
// Six texts for a three-bit field, so DutyBias must fold 6 and 7 before this list is indexed.
constexpr const char* kDutyBias[] = {"1/8, 1/4", "1/6, 1/4", "1/5, 1/3", "1/4, 1/3", "1/3, 1/3", "1/3, 1/2", nullptr};
constexpr const char* kClockDivisors[] = {"256", "128", "64", "32", nullptr};
constexpr const char* kBiasModeTimes[] = {"1 clock", "2 clock", "3 clock", "4 clock",
                                          "5 clock", "6 clock", "7  clock", "8 clock", nullptr};
// Entry n reads VDD * 16 / (31 - n): entry 0 is 16 / 31, entry 15 is 16 / 16. Sixteen entries
// cover the whole four-bit field.
constexpr const char* kVlc0[] = {
    "VDD * 16 / 31", "VDD * 16 / 30", "VDD * 16 / 29", "VDD * 16 / 28", "VDD * 16 / 27", "VDD * 16 / 26",
    "VDD * 16 / 25", "VDD * 16 / 24", "VDD * 16 / 23", "VDD * 16 / 22", "VDD * 16 / 21", "VDD * 16 / 20",
    "VDD * 16 / 19", "VDD * 16 / 18", "VDD * 16 / 17", "VDD * 16 / 16", nullptr,
};

constexpr int kPairOffOn = 2, kPairInternalExternal = 9;

// Each row gives group, item, action, word, then low bit and width for a field. The texts are a
// row's only key, so they must stay spelled as in BuildLcdPage, "Dudy, Bias" included, and the
// bits must match the accessors.
constexpr EditRow kEdits[] = {
    {"Clock", "Clock source", EditAction::Whole, kClockSource},
    {"Control reg.", "Bias dividing", EditAction::Field, kControl, 6, 2},
    {"Control reg.", "Dudy, Bias", EditAction::Field, kControl, 3, 3},
    {"Control reg.", "Clock divisor", EditAction::Field, kControl, 1, 2},
    {"Control reg.", "Display", EditAction::Flag, kControl, 0},
    {"Bias/Contrast reg.", "Automatic bias", EditAction::Flag, kBias, 12},
    {"Bias/Contrast reg.", "Bias mode A time", EditAction::Field, kBias, 8, 3},
    {"Bias/Contrast reg.", "Contrast", EditAction::Flag, kBias, 5},
    {"Bias/Contrast reg.", "VLC0", EditAction::Field, kBias, 0, 4},
    {"Bias source reg.", "Bias register", EditAction::Flag, kBiasSource, 9},
    {"Bias source reg.", "Ext. bias", EditAction::Flag, kBiasSource, 8},
};

}  // namespace

const LcdPageForm kLcdFormPll{kPllClockSources, true};
const LcdPageForm kLcdFormTq6n50{kTq6n50ClockSources, false};

// The fold happens on reading only and the block keeps its value. A stored 3 gives 0, which keeps
// the index inside the three-entry tables of the page and the generators.
std::uint32_t ClockSource(const RegImage& b) { return b.word[kClockSource] <= 2 ? b.word[kClockSource] : 0; }
bool DisplayOn(const RegImage& b) { return Bit(b.word[kControl], 0); }
std::uint32_t ClockDivisor(const RegImage& b) { return Field(b.word[kControl], 1, 2); }
std::uint32_t DutyBias(const RegImage& b)
{
    // Word 0 = 0x28 gives 5, "1/3, 1/2"; word 0 = 0x30 gives 6, which is returned as 0, "1/8,
    // 1/4".
    const std::uint32_t d = Field(b.word[kControl], 3, 3);
    return d <= 5 ? d : 0;
}
// Two bits can only give 0 to 3, so the four-entry tables need no range check.
std::uint32_t BiasResistor(const RegImage& b) { return Field(b.word[kControl], 6, 2); }
std::uint32_t Vlc0Step(const RegImage& b) { return Field(b.word[kBias], 0, 4); }
std::uint32_t BiasModeTime(const RegImage& b) { return Field(b.word[kBias], 8, 3); }
bool HasContrast(const RegImage& b) { return Bit(b.word[kBias], 5); }
bool HasAutomaticBias(const RegImage& b) { return Bit(b.word[kBias], 12); }
bool HasExternalBiasPath(const RegImage& b) { return Bit(b.word[kBiasSource], 8); }
bool HasExternalBiasRegister(const RegImage& b) { return Bit(b.word[kBiasSource], 9); }

// Values come through the same accessors the generators use, so an out-of-range clock source or
// duty shows as the choice that is also written to the code.
bool BuildLcdPage(PropertyGrid* grid, const RegImage& b, const LcdPageForm& form)
{
    PageBuilder page(grid);
    page.Group("Clock");
    page.Choice("Clock source", form.clockSources, ClockSource(b), "Select LCD clock source");
    page.Group("Control reg.");
    page.Choice("Bias dividing", kBiasResistors, BiasResistor(b), "Select bias dividing");
    page.Choice("Dudy, Bias", kDutyBias, DutyBias(b), "Select dusy and bias");
    page.Choice("Clock divisor", kClockDivisors, ClockDivisor(b), "Select LCD clock divisor");
    page.TwoState("Display", kPairOffOn, Bit(b.word[kControl], 0));
    page.Group("Bias/Contrast reg.");
    page.TwoState("Automatic bias", kPairOffOn, HasAutomaticBias(b));
    page.Choice("Bias mode A time", kBiasModeTimes, BiasModeTime(b), "Select bias mode A time");
    page.TwoState("Contrast", kPairDisableEnable, HasContrast(b));
    page.Choice("VLC0", kVlc0, Vlc0Step(b), "Select VLC0 voltage");
    // The form without this group belongs to TQ6N50x, whose generator writes neither of these two
    // bits.
    if (form.biasSourceGroup) {
        page.Group("Bias source reg.");
        page.TwoState("Bias register", kPairInternalExternal, HasExternalBiasRegister(b));
        page.TwoState("Ext. bias", kPairDisableEnable, HasExternalBiasPath(b));
    }
    return true;
}

void ApplyLcdEdit(RegImage& b, const PageEdit& e)
{
    ApplyEditRows(kEdits, b, e);
}

}  // namespace lcd_tq6b65
