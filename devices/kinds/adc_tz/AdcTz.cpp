// ADC of the TZ families: the pages of the two layouts with their edits and refresh, the
// converter clock, the clock check and the class records.
#include "kinds/adc_tz/AdcTz.h"

#include "TextUtil.h"
#include "PropertyGrid.h"
#include "frame/KindSteps.h"
#include "frame/PageParts.h"
#include "kinds/adc_tz/AdcTzForm.h"

using namespace adc_tz;
using namespace item_rows;
using namespace pages;

namespace {

constexpr int kPairDisableEnable = 0, kPairNoYes = 1;

// The position in the list is the value bits 8 to 10 of the mode word hold, one less than the
// count: "5" stands at position 4 and is stored as 4. The eight texts use up the three bits.
constexpr const char* kBurstCounts[] = {"0:Single", "2", "3", "4", "5", "6", "7", "8", nullptr};
constexpr const char* kModeHelp = "Select ADC mode";
constexpr const char* kBurstCountHelp = "Select Burst count ADC conversion";
constexpr const char* kTriggerSourceHelp = "Select Trigger source";
constexpr const char* kClockSourceHelp = "Select Clock source";
constexpr const char* kDivisorHelp = "Specifies divisor value";
constexpr const char* kClockHelp = "Specifies ADC clock frequency";
constexpr const char* kChannelHelp = "Specifies trigger CH. number";

// ---- TZ73D6136 -------------------------------------------------------------------------------------

constexpr int kTriggerCh0 = 3, kTriggerCh1 = 4, kTriggerCh2 = 5, kBurstChannels = 6, kIrq6136 = 9, kCompare = 11;

// The positions here are not the stored codes. ChangeAdc turns a position into a code through
// kModeCodes6136, so both lists must keep the same order and length.
constexpr const char* kModes6136[] = {"Single", "Continuous", "Burst", nullptr};
// "Burst" stores 3; a stored 2 is burst too.
constexpr std::uint32_t kModeCodes6136[] = {0, 1, 3};
// The position is the stored value, 0 for "External pin" to 5 for "MPWM1". The field has three
// bits, so 6 and 7 can be stored but have no text.
constexpr const char* kTriggerSources6136[] = {"External pin", "Timer0", "Timer1", "Timer2", "MPWM0", "MPWM1", nullptr};
// The second text must stay the external one: AdcClockHz and CheckAdc take a set source bit as the
// external clock.
constexpr const char* kClockSources6136[] = {"INT.(PCLK=MCLK)", "EXT.(MCCR6)", nullptr};
constexpr const char* kCompareOutputs[] = {"> COMP hex", "<= COMP hex", nullptr};

// The order counts, because RefreshAdc finds the DMA items by index. "DMA enable" is item 5
// counted from 0, the dmaItem of kForm6136, and "DMA CH." must follow it directly. An item added
// before them moves that index.
constexpr Item kMode6136[] = {
    TwoState("ADC enable", kPairNoYes, kModeWord, 7),
    Choice("ADC mode", kModeWord, 4, 2, kModes6136, kModeHelp),
    Choice("Burst count", kModeWord, 8, 3, kBurstCounts, kBurstCountHelp),
    TwoState("Burst wait", kPairDisableEnable, kModeWord, 12),
    Number("Burst wait count", kModeWord, 24, 8, "Specifies Burst wait count"),
    TwoState("DMA enable", kPairNoYes, kModeWord, 17),
    TwoState("DMA CH.", kPairDisableEnable, kModeWord, 16),
    TwoState("Trigger enable", kPairNoYes, kModeWord, 3),
    Choice("Trigger source", kModeWord, 0, 3, kTriggerSources6136, kTriggerSourceHelp),
};
// "Clock (MHz)" has no bits of its own. RefreshAdc writes it by its index 2 in the group, so it
// must stay the third item. By its help text, a "Sampling" of 3 means 5 clocks.
constexpr Item kControl6136[] = {
    Choice("Clock source", kClockWord, kClockSourceBit, 1, kClockSources6136, kClockSourceHelp),
    Number("Clock divisor", kClockWord, 8, 7, kDivisorHelp, Quantity::Divisor),
    Shown("Clock (MHz)", kClockHelp),
    TwoState("Invert clock", kPairDisableEnable, kClockWord, 5),
    Number("Sampling", kClockWord, 0, 5, "Sampling time = (2 + value) * clock"),
};
// MPWM trigger K (1 to 6) of the channel word: its enable in bit 23 + K, its channel in nibble K - 1.
#define ADC_MPWM_TRIGGER(MP, WORD, K)                                        \
    TwoState(MP "TRG" #K, kPairDisableEnable, WORD, 23 + (K)),               \
        Number(MP "TRG" #K " CH.#", WORD, 4 * ((K) - 1), 4, kChannelHelp)
// Lists triggers 1 to 6 for one channel word. Trigger 1 takes enable bit 24 and channel bits 0 to
// 3, trigger 6 takes bit 29 and bits 20 to 23, so the channels end just below the first enable. MP
// must be a string literal, since it is joined to the item names.
#define ADC_MPWM_TRIGGERS(MP, WORD)                                                                       \
    ADC_MPWM_TRIGGER(MP, WORD, 1), ADC_MPWM_TRIGGER(MP, WORD, 2), ADC_MPWM_TRIGGER(MP, WORD, 3),           \
        ADC_MPWM_TRIGGER(MP, WORD, 4), ADC_MPWM_TRIGGER(MP, WORD, 5), ADC_MPWM_TRIGGER(MP, WORD, 6)
// Gives twelve items, an enable and a channel for each trigger, named "MP0TRG1", "MP0TRG1 CH.#"
// and so on.
constexpr Item kTriggerMp0[] = {ADC_MPWM_TRIGGERS("MP0", kTriggerCh0)};
// Same bit layout as for MP0 but in the next word, so only the name prefix and the word differ.
constexpr Item kTriggerMp1[] = {ADC_MPWM_TRIGGERS("MP1", kTriggerCh1)};
#undef ADC_MPWM_TRIGGERS
#undef ADC_MPWM_TRIGGER
// These triggers have a channel but no enable item here; the three nibbles take bits 0 to 11 of
// the word.
constexpr Item kTriggerOthers[] = {
    Number("Timer0 CH.#", kTriggerCh2, 0, 4, kChannelHelp),
    Number("Timer1 CH.#", kTriggerCh2, 4, 4, kChannelHelp),
    Number("Ext. CH.#", kTriggerCh2, 8, 4, kChannelHelp),
};
// Channel K sits in nibble K - 1: K = 1 takes bits 0 to 3 and K = 8 bits 28 to 31, so the eight
// channels fill the whole word.
#define ADC_BURST_CHANNEL(K) \
    Number("BSR" #K "CH CH#", kBurstChannels, 4 * ((K) - 1), 4, "Specifies burst trigger CH. number")
constexpr Item kBurstChannelItems[] = {
    ADC_BURST_CHANNEL(1), ADC_BURST_CHANNEL(2), ADC_BURST_CHANNEL(3), ADC_BURST_CHANNEL(4),
    ADC_BURST_CHANNEL(5), ADC_BURST_CHANNEL(6), ADC_BURST_CHANNEL(7), ADC_BURST_CHANNEL(8),
};
#undef ADC_BURST_CHANNEL
// The bit numbers must agree with those in kIrqLines6136, which ties the same bits to the names
// used for the generated code.
constexpr Item kIrqs6136[] = {
    TwoState("Single conv. INT.", kPairDisableEnable, kIrq6136, 0),
    TwoState("Cont. conv. INT.", kPairDisableEnable, kIrq6136, 1),
    TwoState("Burst conv. INT.", kPairDisableEnable, kIrq6136, 2),
    TwoState("Trigger conv. INT.", kPairDisableEnable, kIrq6136, 3),
    TwoState("DMA done INT.", kPairDisableEnable, kIrq6136, 4),
};
// The compare value (12 bits) is built "0x%03X" and refreshed without the prefix.
constexpr Item kCompareItems[] = {
    Choice("COMP output", kCompare, 20, 1, kCompareOutputs, "Select COMP output"),
    Number("COMP CH.#", kCompare, 16, 4, "Specifies Comparator CH. number"),
    Hex("COMP hex", kCompare, 4, 12, "0x%03X", "Specifies Comparator hex value", "%03X"),
};

// The titles also serve as keys. "Mode reg." and "Control reg.1" are repeated in kForm6136 as
// modeGroup and clockGroup, so a title changed here must be changed there too, or the mode edit
// and the clock refresh no longer find their group.
constexpr Group kPage6136[] = {
    {"Mode reg.", kMode6136},
    {"Control reg.1", kControl6136},
    {"Trigger CH.0 reg.", kTriggerMp0},
    {"Trigger CH.1 reg.", kTriggerMp1},
    {"Trigger CH.2 reg.", kTriggerOthers},
    {"Burst CH. reg.", kBurstChannelItems},
    {"INT. enable reg.", kIrqs6136},
    {"CH. compare reg.", kCompareItems},
};

// Pairs a bit of the interrupt word with its name: bit 2 is "BURST", as "Burst conv. INT." is bit
// 2 on the page.
constexpr IrqLine kIrqLines6136[] = {{0, "SINGLE"}, {1, "CONTINUOUS"}, {2, "BURST"}, {3, "TRIGGER"}, {4, "DMA"}};

// The handler of every class: its driver calls' prefix and the register block they name.
#define ADC_TZ_HANDLER(PREFIX, AD)                                                                            \
    "void ADC$i_IRQHandler(void)\n"                                                                           \
    "{\n"                                                                                                     \
    "\tuint16_t status;\n"                                                                                    \
    "\tstatus = " PREFIX "ADC_GetStatus(" AD ");\n"                                                          \
    "\n"                                                                                                      \
    "\tif ((status & ADC_STAT_SINGLE) == ADC_STAT_SINGLE) {\t// Sequence Conversion End Interrupt Flag Check\n" \
    "\t\t" PREFIX "ADC_ClearStatus(" AD ", ADC_STAT_SINGLE);\n"                                              \
    "\t\t//TO DO: Add your code from here.\n"                                                                \
    "\n"                                                                                                      \
    "\t}\n"                                                                                                   \
    "}\n"

// The size is a template argument worked out from the page, so the page must be constexpr and
// stand before this line. An item added to the page is counted without an edit here.
constexpr auto kItems6136 = Declarations<TypedItemCount(kPage6136)>(kPage6136);

// What sets this layout apart from the two below: driver calls without a prefix, the interrupt
// enables in word 9 instead of 7, and no sampling field name. dmaItem is the index of "DMA enable"
// in kMode6136.
constexpr AdcForm kForm6136{
    .burstLayout = true, .page = kPage6136, .items = kItems6136, .modeCodes = kModeCodes6136, .modeGroup = "Mode reg.",
    .clockGroup = "Control reg.1", .dmaItem = 5, .externalClock = "MCCR6",
    .numbered = true, .prefix = "", .samplingField = nullptr, .dmaLines = true, .irqWord = kIrq6136,
    .intConfig = "ADC_IntConfig", .irqs = kIrqLines6136, .handler = ADC_TZ_HANDLER("", "AD$i"),
};

// ---- TZ73D2072 and TZ70D4472 -------------------------------------------------------------------------

constexpr int kSequenceWord = 3, kIrqWord = 7;

constexpr const char* kModes[] = {"Single", "Burst", nullptr};
// Burst is 1 in this layout, not 3 as above. The page item shows one bit, but ChangeAdc writes
// two, so a mode edit also clears bit 5.
constexpr std::uint32_t kModeCodes[] = {0, 1};
constexpr const char* kTriggerSources[] = {"Soft trigger", "Timer", "MPWM0", nullptr};
constexpr const char* kSamplingHelp = "Specifies sampling count value (0x0 ~ F)";

// The four items both mode groups start with, at indexes 0 to 3. Bits 12 to 15 hold the sampling
// count here, whereas the other layout has "Burst wait" in bit 12, so the mode words of the two
// layouts are not interchangeable.
#define ADC_MODE_ITEMS                                                                \
    TwoState("ADC enable", kPairNoYes, kModeWord, 7), Choice("ADC mode", kModeWord, 4, 1, kModes, kModeHelp), \
        Choice("Burst count", kModeWord, 8, 3, kBurstCounts, kBurstCountHelp),        \
        Hex("Sampling count", kModeWord, 12, 4, "0x%X", kSamplingHelp)
#define ADC_TRIGGER_SOURCE Choice("Trigger source", kModeWord, 0, 3, kTriggerSources, kTriggerSourceHelp)
// After the four shared items "DMA enable" has index 4 and "DMA CH." 5, which is what dmaItem in
// kForm2072 relies on.
constexpr Item kMode2072[] = {
    ADC_MODE_ITEMS,
    TwoState("DMA enable", kPairNoYes, kModeWord, 17),
    TwoState("DMA CH.", kPairDisableEnable, kModeWord, 16),
    ADC_TRIGGER_SOURCE,
};
// Has no DMA items, hence the dmaItem of -1 in kForm4472.
constexpr Item kMode4472[] = {ADC_MODE_ITEMS, ADC_TRIGGER_SOURCE};
#undef ADC_MODE_ITEMS
#undef ADC_TRIGGER_SOURCE

constexpr const char* kClockSources2072[] = {"INT.(MCLK)", "EXT.(MCCR6)", nullptr};
constexpr const char* kClockSources4472[] = {"INT.(MCLK)", "EXT.(MCCR7)", nullptr};
// The list of source texts is the sole difference between the two classes. "Clock (MHz)" must
// remain at index 2 here as well, since RefreshAdc uses one index for all forms.
#define ADC_CLOCK_ITEMS(SOURCES)                                                                  \
    Choice("Clock source", kClockWord, kClockSourceBit, 1, SOURCES, kClockSourceHelp),          \
        Number("Clock divisor", kClockWord, 8, 7, kDivisorHelp, Quantity::Divisor),                  \
        Shown("Clock (MHz)", kClockHelp),                                                        \
        TwoState("Invert clock", kPairDisableEnable, kClockWord, 5)
constexpr Item kClock2072[] = {ADC_CLOCK_ITEMS(kClockSources2072)};
constexpr Item kClock4472[] = {ADC_CLOCK_ITEMS(kClockSources4472)};
#undef ADC_CLOCK_ITEMS

constexpr const char* kTriggers2072[] = {"Timer0, MP0ATR1", "Timer1, MP0ATR2", "Timer2, MP0ATR3", "Timer3, MP0ATR4",
                                         "Timer8, MP0ATR5", "Timer9, MP0ATR6", "Bottom",          "Period",
                                         nullptr};
// Values 4 and 5 name no timer here, unlike in kTriggers2072; the positions otherwise carry the
// same meaning, and the eight texts fill the three bits.
constexpr const char* kTriggers4472[] = {"Timer0, MP.ATR1", "Timer1, MP.ATR2", "Timer2, MP.ATR3", "Timer3, MP.ATR4",
                                         "MP.ATR5",         "MP.ATR6",         "Bottom",          "Period",
                                         nullptr};
// Sequence step k + 1 in bits 4k to 4k + 2.
#define ADC_SEQUENCES(TEXTS)                                                                                \
    Choice("Burst/1st sequence", kSequenceWord, 0, 3, TEXTS, "Select trigger"),                           \
        Choice("2nd sequence", kSequenceWord, 4, 3, TEXTS, "Select trigger"),                               \
        Choice("3rd sequence", kSequenceWord, 8, 3, TEXTS, "Select trigger"),                               \
        Choice("4th sequence", kSequenceWord, 12, 3, TEXTS, "Select trigger"),                              \
        Choice("5th sequence", kSequenceWord, 16, 3, TEXTS, "Select trigger"),                              \
        Choice("6th sequence", kSequenceWord, 20, 3, TEXTS, "Select trigger"),                              \
        Choice("7th sequence", kSequenceWord, 24, 3, TEXTS, "Select trigger"),                              \
        Choice("8th sequence", kSequenceWord, 28, 3, TEXTS, "Select trigger")
// The steps lie four bits apart but use three: the 3rd sequence is bits 8 to 10, and bit 11
// belongs to no item.
constexpr Item kSequences2072[] = {ADC_SEQUENCES(kTriggers2072)};
constexpr Item kSequences4472[] = {ADC_SEQUENCES(kTriggers4472)};
#undef ADC_SEQUENCES

// Bit 1 is left out, as this layout has no continuous mode; the later bits keep the numbers they
// have in kIrqs6136.
#define ADC_IRQ_ITEMS                                                                      \
    TwoState("Single conv. INT.", kPairDisableEnable, kIrqWord, 0),                       \
        TwoState("Sequence conv. INT.", kPairDisableEnable, kIrqWord, 2),                 \
        TwoState("Trigger conv. INT.", kPairDisableEnable, kIrqWord, 3)
constexpr Item kIrqs2072[] = {ADC_IRQ_ITEMS, TwoState("DMA done INT.", kPairDisableEnable, kIrqWord, 4)};
constexpr Item kIrqs4472[] = {ADC_IRQ_ITEMS};
#undef ADC_IRQ_ITEMS

constexpr Group kPage2072[] = {
    {"Mode reg.", kMode2072},
    {"Clock control reg.", kClock2072},
    {"Trigger selection reg.", kSequences2072},
    {"INT. enable reg.", kIrqs2072},
};
constexpr Group kPage4472[] = {
    {"Mode reg.", kMode4472},
    {"Clock control reg.", kClock4472},
    {"Trigger selection reg.", kSequences4472},
    {"INT. enable reg.", kIrqs4472},
};

// The numbers are bit positions and not list positions, so they jump from 0 to 2 like the page
// items.
constexpr IrqLine kIrqLines2072[] = {{0, "SINGLE"}, {2, "SEQ"}, {3, "TRIGGER"}, {4, "DMA"}};
constexpr IrqLine kIrqLines4472[] = {{0, "SINGLE"}, {2, "SEQ"}, {3, "TRIGGER"}};

constexpr auto kItems2072 = Declarations<TypedItemCount(kPage2072)>(kPage2072);
constexpr auto kItems4472 = Declarations<TypedItemCount(kPage4472)>(kPage4472);

// The handler text and the driver calls take the "HAL_" prefix. The clock group has another title
// than in kForm6136, so clockGroup differs too.
constexpr AdcForm kForm2072{
    .burstLayout = false, .page = kPage2072, .items = kItems2072, .modeCodes = kModeCodes, .modeGroup = "Mode reg.",
    .clockGroup = "Clock control reg.", .dmaItem = 4, .externalClock = "MCCR6",
    .numbered = true, .prefix = "HAL_", .samplingField = "SamplingTime", .dmaLines = true, .irqWord = kIrqWord,
    .intConfig = "HAL_ADC_ConfigInterrupt", .irqs = kIrqLines2072, .handler = ADC_TZ_HANDLER("HAL_", "AD$i"),
};
// A dmaItem of -1 makes RefreshAdc return before it looks for DMA items, and dmaLines is off to
// match the page.
constexpr AdcForm kForm4472{
    .burstLayout = false, .page = kPage4472, .items = kItems4472, .modeCodes = kModeCodes, .modeGroup = "Mode reg.",
    .clockGroup = "Clock control reg.", .dmaItem = -1, .externalClock = "MCCR7",
    .numbered = false, .prefix = "HAL_", .samplingField = "SampingTime", .dmaLines = false, .irqWord = kIrqWord,
    // The handler carries the instance 0 in its name only.
    .intConfig = "HAL_ADC_ConfigInterrupt", .irqs = kIrqLines4472, .handler = ADC_TZ_HANDLER("HAL_", "AD"),
};

#undef ADC_TZ_HANDLER

// ---- Clock ------------------------------------------------------------------------------------------

// The converter clock: the ADC clock item, or MCLK undivided (divisor 0), stopped (divisor 1) or
// divided by the divisor.
double AdcClockHz(const FamilyFrame& family, const BlockSpec* blockSpec, const RegImage& b)
{
    const std::uint32_t w = b.word[kClockWord];
    // With the external source the divisor is not applied. A missing block spec gives 0 Hz instead
    // of being dereferenced.
    if (Bit(w, kClockSourceBit))
        return blockSpec ? family.BlockClockHz(*blockSpec) : 0.0;
    // The same bits 8 to 14 that "Clock divisor" edits, so 0 to 127.
    const std::uint32_t divisor = Field(w, 8, 7);
    const double mclk = family.ClockHz({Clock::Mclk});
    // 0 and 1 are special codes and must be picked out before the division. With MCLK at 48 MHz,
    // divisor 0 gives 48 MHz, 1 gives 0 and 4 gives 12 MHz.
    return divisor == 0 ? mclk : divisor == 1 ? 0.0 : DividedClock(mclk, divisor);
}

// ---- Page -------------------------------------------------------------------------------------------

bool ChangeAdc(const AdcForm& form, RegImage& b, const PageEdit& e)
{
    // The mode is taken out before the general edit because its list position may differ from its
    // code: position 2, "Burst", on the TZ73D6136 has to store 3.
    if (EqualsNoCase(e.group, form.modeGroup) && EqualsNoCase(e.item, "ADC mode")) {
        // A choice of -1 or one past the codes leaves the word unchanged; the edit still counts as
        // handled. The sign is tested first, since a negative number cast to size_t would become
        // huge.
        if (e.choice >= 0 && static_cast<std::size_t>(e.choice) < form.modeCodes.size())
            SetField(b.word[kModeWord], 4, 2, form.modeCodes[static_cast<std::size_t>(e.choice)]);
        return true;
    }
    ApplyEdit(form.page, b, e);
    return true;
}

bool RefreshAdc(const AdcForm& form, FamilyFrame& family, PropertyGrid* grid, const RegImage& b)
{
    // The general refresh comes first; the clock, which is calculated and not stored in the block,
    // is filled in after it.
    RefreshPage(grid, form.page, b);
    SetGroupItem(grid, form.clockGroup, 2, FreqText(AdcClockHz(family, family.SpecOf("ADC"), b)));
    if (form.dmaItem < 0 || !grid)
        return true;
    // The DMA items only while the mode is not single.
    const bool dma = Field(b.word[kModeWord], 4, 2) != 0;
    // Looked up by title, and both the group and its items may be absent, so each pointer is
    // tested. Hiding touches the page alone: the block is const here, and its DMA bits keep their
    // values in single mode.
    if (const Property* mode = grid->findTopLevel(form.modeGroup)) {
        // Covers "DMA enable" and the item after it: 5 and 6 on the TZ73D6136, 4 and 5 on the
        // TZ73D2072.
        for (int i = form.dmaItem; i <= form.dmaItem + 1; ++i)
            if (Property* item = mode->subItem(i))
                item->show(dma);
    }
    return true;
}

// ---- Check ------------------------------------------------------------------------------------------

// The clock of the chosen source at 0 Hz: the ADC clock item blames "Clock", MCLK the entry.
bool CheckAdc(const AdcForm& form, FamilyFrame& family, const BlockSpec& blockSpec)
{
    // The lambda looks at one instance at a time, because each block has its own source bit and
    // may run from a different clock.
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int, int& blame) {
        if (Bit(b.word[kClockWord], kClockSourceBit))
            return ClockRuns(family, blockSpec.clock, entry, form.externalClock, "Clock", blame);
        // What is tested is MCLK itself, before the divisor.
        return ClockRuns(family, {Clock::Mclk}, entry, "MCLK", entry, blame);
    });
}

// The functions stored in a Kind get no form argument, so the form comes in as a template
// argument. Each form thus has its own set of functions, and the shared code above stays free of
// per-class copies.
template <const AdcForm* F>
struct Ops {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
    {
        BuildPage(grid, F->page, b);
        return true;
    }
    static bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int) { return ChangeAdc(*F, b, e); }
    static bool Refresh(FamilyFrame& family, PropertyGrid* grid, RegImage& b, int)
    {
        return RefreshAdc(*F, family, grid, b);
    }
    static bool Check(FamilyFrame& family, const BlockSpec& blockSpec) { return CheckAdc(*F, family, blockSpec); }
    static void Generate(FamilyFrame& family, const RegImage& b, int n) { GenerateAdc(*F, family, b, n); }
    static constexpr Kind Make()
    {
        // Items and functions come from the same F, so a record cannot mix the page of one class
        // with the code of another.
        return Kind{.items = F->items, .build = Build, .change = Change, .refresh = Refresh, .check = Check,
                    .generate = Generate};
    }
};

}  // namespace

// The record for the burst layout; the two below share the sequence layout and differ by their
// forms.
const Kind kAdcTz = Ops<&kForm6136>::Make();
const Kind kAdcTz73d2072 = Ops<&kForm2072>::Make();
const Kind kAdcTz70d4472 = Ops<&kForm4472>::Make();
