// Wake-up timer of the TQ6B50x variant. Block: word 0 bit 7 interrupt enable; word 1 the
// wake-up data (count - 1, count 2 to 65536); value[1] the period in ms.
#include "kinds/wakeuptimer_tq6b50/WakeupTimerTq6b50.h"

#include <algorithm>
#include <cmath>

#include "frame/FamilyFrame.h"
#include "frame/FitRequest.h"
#include "frame/PageParts.h"

using namespace pages;

namespace {

constexpr int kCtrl = 0, kData = 1;
constexpr int kPeriod = 1;
constexpr int kIrqBit = 7;
// The shortest period, 0.15 ms as a single-precision number; project files carry these bits.
constexpr double kMinPeriodMs = static_cast<double>(0.15f);
// The period as typed, kept apart from the fitted one the page shows.
constexpr RequestSlots kPeriodTyped = TypedValue(kPeriod, 0);

void Reset(RegImage& b, int) { b.value[kPeriod] = kMinPeriodMs; }

bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.TwoState("Interrupt", kPairDisableEnable, Bit(b.word[kCtrl], kIrqBit));
    page.Group("Data reg.");
    page.Number("Period (ms)", "Specifies Timer period (ms)");
    return true;
}

constexpr EditRow kEdits[] = {
    {"Control reg.", "Interrupt", EditAction::Flag, kCtrl, kIrqBit},
    {"Data reg.", "Period (ms)", EditAction::Time, kPeriodTyped.request},
};

bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    ApplyEditRows(kEdits, b, e);
    return true;
}

bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    SetGroupItem(grid, "Data reg.", 0, TimeText(b.value[kPeriod]));
    return true;
}

void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double f = family.BlockClockHz(blockSpec) * 0.03125;
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        FitFromRequest(b, kPeriodTyped, [&] {
            double& t = b.value[kPeriod];
            if (KeptWithoutClock(f, t))
                return;
            const double tick = 1000.0 / f;
            const std::uint32_t count = NearestCount(std::max(std::fabs(t), kMinPeriodMs), tick, 2, 65536);
            b.word[kData] = count - 1;
            t = count * tick;
        });
    }
}

// One tick of the clock / 32: how far the fitted period moves at the next count.
double Tick(const ItemPlace& p) { return TickMs(p.family.BlockClockHz(*p.blocks) * 0.03125); }

// The period, fitted from its request; its default of 0.15 ms is never told as typed.
constexpr ItemSpec kItems[] = {
    {.group = "Data reg.", .item = "Period (ms)", .takes = NumberAbove(0), .quantity = Quantity::Time,
     .request = kPeriodTyped, .codeValue = kPeriod, .step = Tick},
};

// A period kept negated for want of a clock, or none: the generated comment would read "Error".
bool TimeWrong(const RegImage& b) { return !Computed(b.value[kPeriod]); }

// TQ6W90x's text ends with a line end of its own, which leaves an empty line after it.
#define WUT_HANDLER                                     \
    "void WUT_Handler(void)\n"                          \
    "{\n"                                               \
    "\tint32_t status;\n"                               \
    "\n"                                                \
    "\tstatus = SCUCC->WUTCR;\n"                        \
    "\tif( status & 0x01 )     // Match Interrupt\n"    \
    "\t{\n"                                             \
    "\t\t//TO DO: Add your code from here.\n"           \
    "\n"                                                \
    "\t\tSCUCC->WUTCR |= 0x01;\n"                       \
    "\t}\n"                                             \
    "}"
constexpr const char* kHandler = WUT_HANDLER;
constexpr const char* kHandlerLineEnd = WUT_HANDLER "\n";
#undef WUT_HANDLER

template <const char* const* Handler>
void Generate(FamilyFrame& family, const RegImage& b, int)
{
    const bool irq = Bit(b.word[kCtrl], kIrqBit);
    family.BeginInitFunction("Init_WakeupTimer");
    WriteIntervalComment(family, b.value[kPeriod]);
    family.WritePeriLine("HAL_SCU_SetWakupData(0x%04X);", b.word[kData]);
    if (irq) {
        family.WritePeriLine("");
        family.WritePeriLine("SCUCC_EnWutInt();");
        WriteNvicLines(family, "WUT", 3);
    }
    family.WritePeriLine("SCUCC_ReloadWut(); // start counter");
    family.EndInitFunction("");
    if (!irq)
        return;
    family.WriteHandlerTemplate(*Handler, 0);
}

}  // namespace

const Kind kWakeupTimerTq6b50{.items = kItems, .build = Build, .change = Change, .refresh = Refresh, .reset = Reset,
                              .check = CheckTimes<TimeWrong>, .derive = Derive, .generate = Generate<&kHandler>};
const Kind kWakeupTimerTq6w90{.items = kItems, .build = Build, .change = Change, .refresh = Refresh, .reset = Reset,
                              .check = CheckTimes<TimeWrong>, .derive = Derive,
                              .generate = Generate<&kHandlerLineEnd>};
