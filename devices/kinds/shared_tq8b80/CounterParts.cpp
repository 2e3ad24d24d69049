// The counter parts of the TQ8B80x-variant free-run timer and watchdog.
#include "kinds/shared_tq8b80/CounterParts.h"

#include "frame/KindSteps.h"
#include "kinds/shared_tq8b80/Tq8b80Steps.h"

namespace shared_tq8b80 {

using namespace pages;

namespace {

// Fits, shows, edits and checks the period of a counter whose clock is chosen in its control word.
// CounterClockHz turns source bit and divisor code into a frequency, FitCounterPeriod turns that
// and the period into the count register, and CheckCounterPeriod later reads the mark the fit
// left. Edits only change the control word or the request, so FitCounterPeriods has to run before
// count and shown period agree with them. These divisors and the texts below share one index, the
// 3-bit code.
constexpr std::uint32_t kDivisors[] = {1, 4, 8, 16, 32, 64, 128, 256};
constexpr const char* kDivisorTexts[] = {"1", "4", "8", "16", "32", "64", "128", "256", nullptr};
constexpr const char* kSources[] = {"PCLK", "EXT.(PMUPCSR)", nullptr};

}  // namespace

double CounterClockHz(const FamilyFrame& family, const BlockSpec& blockSpec, const RegImage& b,
                      const CounterClock& clock)
{
    const std::uint32_t c = b.word[kCtrl];
    const double input = Bit(c, clock.sourceBit) ? family.ClockHz({Clock::External, clock.external})
                                                  : family.BlockClockHz(blockSpec);
    // Three bits give 0 to 7, exactly the table's indices; code 5 divides by 64, so 48 MHz counts
    // at 750 kHz.
    return DividedClock(input, kDivisors[Field(c, clock.divisorShift, 3)]);
}

void FitCounterPeriod(RegImage& b, double hz, const CounterClock& clock)
{
    // At 1 MHz a tick is 0.001 ms, so 2.5 ms is 2500 ticks and the register takes 2499.
    if (const auto count = shared_tq8b80::FitTicks(b.value[kPeriod], hz, 2, clock.maxTicks))
        b.word[kCount] = *count;
}

void FitCounterPeriods(FamilyFrame& family, const BlockSpec& blockSpec, const CounterClock& clock)
{
    // The clock is worked out per block, since each control word selects its own source and
    // divisor.
    for (RegImage& b : family.Blocks(blockSpec.id))
        FitFromRequest(b, kPeriodTyped, [&] { FitCounterPeriod(b, CounterClockHz(family, blockSpec, b, clock), clock); });
}

void AddClockItems(PageBuilder& page, std::uint32_t ctrl, const CounterClock& clock, const char* sourceHelp)
{
    // No group is opened here; the caller's must be "Control reg.", the name the edit rows carry.
    page.Choice("Clock source", kSources, Field(ctrl, clock.sourceBit, 1), sourceHelp);
    page.Choice("Clock divisor", kDivisorTexts, Field(ctrl, clock.divisorShift, 3), "Specifies divisor value");
}

bool ApplyClockEdit(RegImage& b, const PageEdit& e, const CounterClock& clock)
{
    const EditRow rows[] = {
        {"Control reg.", "Clock source", EditAction::Field, kCtrl, clock.sourceBit, 1},
        {"Control reg.", "Clock divisor", EditAction::Field, kCtrl, clock.divisorShift, 3},
    };
    return ApplyEditRows(rows, b, e);
}

void AddPeriodGroup(PageBuilder& page, const char* group, const char* periodHelp)
{
    page.Group(group);
    page.Number("Period (ms)", periodHelp);
}

bool ApplyPeriodEdit(RegImage& b, const PageEdit& e, const char* group)
{
    const EditRow rows[] = {{group, "Period (ms)", EditAction::Time, kPeriodTyped.request}};
    return ApplyEditRows(rows, b, e);
}

void RefreshPeriod(PropertyGrid* grid, const RegImage& b, const char* group)
{
    // Item 0 is the period because AddPeriodGroup adds it first.
    SetGroupItem(grid, group, 0, TimeText(b.value[kPeriod]));
}

bool CheckCounterPeriod(FamilyFrame& family, const BlockSpec& blockSpec, const CounterClock&)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int, int& blame) {
        return Computed(b.value[kPeriod]) || TimeSettingWrong(family, entry, blame);
    });
}

}  // namespace shared_tq8b80
