// Watchdog of the TZ families: the page with its edit and refresh, the fit of the interval to the
// load register, the check and Init_WDT with the class's driver calls and handler.
#include "kinds/wdt_tz/WdtTz.h"

#include "frame/FitRequest.h"
#include "frame/PageParts.h"
#include "kinds/shared_tz/TzTimeSteps.h"

using namespace pages;

namespace {

// Turns a typed watchdog period into a load count and the settings into an Init_WDT function, for
// three driver styles. Change stores edits in the block's RegImage, Derive fits the typed time to
// the counted clock and sets the load word, and Refresh shows the fitted interval. Check reports
// an interval that carries a negative mark, and GenerateWdt writes the stored words out. The three
// kinds share all of this and differ only in the WdtForm their generator uses.
constexpr int kLoad = 0, kCtrl = 2;
constexpr int kInterval = 0;
// The time as typed, kept apart from the fitted one the page shows.
constexpr RequestSlots kTyped = TypedValue(kInterval, 0);
// Bit positions in the control word, whose bits 0 to 2 hold the divisor index. For example 0x9A
// means interrupt on, counter on, external source and index 2, a divisor of 8.
constexpr int kSourceBit = 3, kCounterBit = 4, kResetBit = 6, kIrqBit = 7;
// The load word holds the count minus 1, so the longest interval is stored as 0xFFFF.
constexpr double kMaxCount = 65536;
constexpr int kPairNoYes = 1;

// What differs between the classes in the generated code: two driver function names, put in front
// of their arguments, and the full text of the interrupt handler.
struct WdtForm {
    const char* configure;
    const char* start;
    const char* handler;
};

constexpr const char* kHandler6136 =
    "void WDT_IRQHandler(void)\n"
    "{\n"
    "\t//TO DO: Modify your code below.\n"
    "\tWDT_UpdateTimeOut(80000000);\t// 1sec @80MHz\n"
    "\t\n"
    "\t//TO DO: Add your code from here.\n"
    "\n"
    "}\n";
constexpr const char* kHandler2072 =
    "void WDT_IRQHandler(void)\n"
    "{\n"
    "\tHAL_WDT_UpdateTimeOut(48000000);\t// 1sec @48MHz\n"
    "\t\n"
    "\t//TO DO: Add your code from here.\n"
    "\n"
    "}\n";
constexpr const char* kHandler4472 =
    "void WDT_IRQHandler(void)\n"
    "{\n"
    "\t//TO DO: Modify your code below.\n"
    "\tHAL_WDT_ReloadTimeCounter(40000000);\t// 1s @40MHz\n"
    "\t\n"
    "\t//TO DO: Add your code from here.\n"
    "\n"
    "}\n";

constexpr WdtForm kForm6136{.configure = "WDT_Configure", .start = "WDT_Start", .handler = kHandler6136};
constexpr WdtForm kForm2072{.configure = "HAL_WDT_Configure", .start = "HAL_WDT_Start", .handler = kHandler2072};
constexpr WdtForm kForm4472{.configure = "HAL_WDT_Configure", .start = "HAL_WDT_Start", .handler = kHandler4472};

constexpr const char* kControl = "Control reg.";
constexpr const char* kLoadGroup = "Load reg.";
constexpr const char* kSources[] = {"PCLK", "EXT.(MCCR3)", nullptr};
constexpr const char* kDivisorTexts[] = {"1", "4", "8", "16", "32", "64", "128", "256", nullptr};
// Runs parallel to kDivisorTexts, so both must keep the same order. The three-bit field reaches
// all eight entries and needs no range check. There is no divisor of 2: index 1 already means 4.
constexpr double kDivisors[] = {1, 4, 8, 16, 32, 64, 128, 256};

bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t w = b.word[kCtrl];
    PageBuilder page(grid);
    page.Group(kControl);
    page.TwoState("Enable INT.", kPairNoYes, Bit(w, kIrqBit));
    page.TwoState("Enable Reset", kPairNoYes, Bit(w, kResetBit));
    page.TwoState("Enable Counter", kPairNoYes, Bit(w, kCounterBit));
    page.Choice("Clock source", kSources, Field(w, kSourceBit, 1), "Select Watch-dog timer clock source");
    page.Choice("Clock divisor", kDivisorTexts, Field(w, 0, 3), "Specifies divisor value");
    page.Group(kLoadGroup);
    // No value is given here; Refresh fills the item in.
    page.Number("Period (ms)", "Specifies MPWM period (ms)");
    return true;
}

// The period row writes to the typed slot and not to the shown interval, so a later change of
// clock or divisor is fitted from what the user asked for and not from an already rounded time.
constexpr EditRow kEdits[] = {
    {kControl, "Enable INT.", EditAction::Flag, kCtrl, kIrqBit},
    {kControl, "Enable Reset", EditAction::Flag, kCtrl, kResetBit},
    {kControl, "Enable Counter", EditAction::Flag, kCtrl, kCounterBit},
    {kControl, "Clock source", EditAction::Field, kCtrl, kSourceBit, 1},
    {kControl, "Clock divisor", EditAction::Field, kCtrl, 0, 3},
    {kLoadGroup, "Period (ms)", EditAction::Time, kTyped.request},
};

bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    ApplyEditRows(kEdits, b, e);
    return true;
}

bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    // Position 0 is the period, the only item Build puts in this group; an item added before it
    // would shift the position.
    SetGroupItem(grid, kLoadGroup, 0, TimeText(b.value[kInterval]));
    return true;
}

// The clock the interval counts: MCLK or the watchdog clock item, divided.
double CountedClock(const FamilyFrame& family, const BlockSpec& blockSpec, const RegImage& b)
{
    const std::uint32_t w = b.word[kCtrl];
    const double clock = Bit(w, kSourceBit) ? family.BlockClockHz(blockSpec) : family.ClockHz({Clock::Mclk});
    // With MCLK at 80 MHz and index 3 the divisor is 16, which gives 5 MHz, a tick of 0.2 us and a
    // longest interval of 13.1072 ms.
    return clock / kDivisors[Field(w, 0, 3)];
}

// The interval in ticks of the counted clock: 2 to 65536 ticks, a tie up.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        const double clock = CountedClock(family, blockSpec, b);
        FitFromRequest(b, kTyped, [&] {
            // A count of 0 leaves the load word as it was; without this test count - 1 would wrap
            // to 0xFFFFFFFF. At 5 MHz, 10 ms is 50000 ticks and is stored as 49999.
            if (const std::uint32_t count = tz::FitTicks(b.value[kInterval], clock, kMaxCount))
                b.word[kLoad] = count - 1;
        });
    }
}

// The sign carries the mark, so an interval of 0 does not count as wrong here.
bool TimeWrong(const RegImage& b) { return b.value[kInterval] < 0; }

// A marked interval is told as wrong.
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int, int& blame) {
        // An unmarked block passes at once; for a marked one TimeSettingWrong gives the result and
        // receives blame to fill.
        return !TimeWrong(b) || TimeSettingWrong(family, entry, blame);
    });
}

// The interval moves by a tick of the counted clock.
double TickStep(const ItemPlace& p) { return TickMs(CountedClock(p.family, *p.blocks, *p.block)); }

constexpr ItemSpec kItems[] = {
    {.group = kLoadGroup, .item = "Period (ms)", .takes = NumberAbove(0), .quantity = Quantity::Time,
     .request = kTyped, .codeValue = kInterval, .step = TickStep},
};

// Writes the structure's fields first, then the configure call that takes them, then the interrupt
// lines, and the start call last, so the watchdog starts with its setup complete.
void GenerateWdt(const WdtForm& form, FamilyFrame& family, const RegImage& b)
{
    const std::uint32_t w = b.word[kCtrl];
    family.BeginInitFunction("Init_WDT");
    WriteIntervalComment(family, b.value[kInterval]);
    family.WritePeriLine("WDT_CFG_Type wdt_config;");
    family.WritePeriLine("");
    family.WritePeriLine("wdt_config.wdtResetEn = %s;", Bit(w, kResetBit) ? "ENABLE" : "DISABLE");
    family.WritePeriLine("wdt_config.wdtCountEn = %s;", Bit(w, kCounterBit) ? "ENABLE" : "DISABLE");
    family.WritePeriLine("wdt_config.wdtClkSel = %d;", Field(w, kSourceBit, 1));
    // The index of the divisor, not the divisor.
    family.WritePeriLine("wdt_config.wdtPrescaler = %d;", Field(w, 0, 3));
    // Written as stored, already count minus 1: 50000 ticks appear as 0x0000C34F.
    family.WritePeriLine("wdt_config.wdtTmrConst = 0x%08X;", b.word[kLoad]);
    family.WritePeriLine("%s(wdt_config);", form.configure);
    const bool irq = Bit(w, kIrqBit);
    if (irq) {
        family.WritePeriLine("");
        family.WritePeriLine("// Enable interrupt");
        tz::WriteNvicLines(family, "WDT");
    }
    family.WritePeriLine("%s(ENABLE);", form.start);
    family.EndInitFunction("");
    // The handler is a C function of its own, so it can only follow once Init_WDT is closed.
    if (irq)
        family.WriteHandlerTemplate(form.handler, 0);
}

// The generate callback has no parameter for a WdtForm, so the form is bound as a template
// argument and each instance gets its own plain static function. The forms must stay objects with
// static storage for their addresses to be usable here.
template <const WdtForm* F>
struct Ops {
    static void Generate(FamilyFrame& family, const RegImage& b, int) { GenerateWdt(*F, family, b); }
    static constexpr Kind Make()
    {
        return Kind{.items = kItems, .build = Build, .change = Change, .refresh = Refresh, .check = Check,
                    .derive = Derive, .generate = Generate};
    }
};

}  // namespace

// A further class with the same block layout needs only its own WdtForm and a line like these.
const Kind kWdtTz = Ops<&kForm6136>::Make();
const Kind kWdtTz73d2072 = Ops<&kForm2072>::Make();
const Kind kWdtTz70d4472 = Ops<&kForm4472>::Make();
