// Motor PWM steps of the table-driven families and the steps the TQ4D35x PFC PWM shares.
#include "kinds/mpwm_td/MpwmSteps.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "TextUtil.h"
#include "frame/KindSteps.h"
#include "kinds/mpwm_td/MpwmTables.h"
#include "kinds/mpwm_td/MpwmTd.h"

namespace mpwm_td {
namespace {

double& PeriodUsOf(RegImage& block, const PropDesc* fields, int id)
{
    return block.value[CDev_Parent::FindField(fields, id)->word];
}

// "Period(us)" of both instances, enabled or not: (PERIOD + 1) counts of the instance's clock,
// the period the code sets whether "PWMEN" starts it or not. The TQ4D25x and TQ4D20x families
// bind each instance the clock page's MPWM0 or MPWM1 selector.
void DeriveFromClockItems(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const PropDesc* fields = blockSpec.kind->fields;
    int instance = 0;
    for (RegImage& mpwm : family.Blocks(blockSpec.id)) {
        const double clock = family.InstanceClockHz(blockSpec, instance++);
        const double counts = CDev_Parent::GetFieldValue(mpwm, fields, kPeriod) + 1.0;
        PeriodUsOf(mpwm, fields, kPeriodUs) = PeriodUs(counts, clock);
    }
}

// The clock the TQ8D406 MPWM counts, as its Init sets it: the page's "MPWM Clock" divided by its
// "Prescaler" + 1.
double Tq8d406Clock(const FamilyFrame& family, const RegImage& mpwm, const PropDesc* fields)
{
    constexpr Clock kSources[] = {Clock::Lsi, Clock::Mclk, Clock::Hsi, Clock::Hse, Clock::Pll};
    const std::uint32_t source = CDev_Parent::GetFieldValue(mpwm, fields, kClockSelect);
    if (source >= std::size(kSources))
        return 0.0;
    return family.ClockHz({kSources[source]}) / (CDev_Parent::GetFieldValue(mpwm, fields, kPrescaler) + 1.0);
}

// Each instance's own block: doubles that no page writes, negative only from a project file.
bool TimeTest(FamilyFrame& family, const std::string& entry, const RegImage& block, int& blame)
{
    return NoNegativeTime(family, entry, block, {3, 4, 7, 5, 8, 6, 9, 15, 20, 21, 22, 23, 24, 25}, blame);
}

// A TQ4D MPWM counts its clock page selector: without it (its divider 0, its source stopped)
// the period cannot be computed, and the Clock page's setting that moves it is told.
bool CheckClockedInstances(FamilyFrame& family, const BlockSpec& blockSpec, const FamilyFrame::PinRule& rule)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& block, int n, int& blame) {
        bool good = family.CheckEntryPins(entry, rule, blame);
        if (!(family.InstanceClockHz(blockSpec, n) > 0)) {
            if (blame < 0)
                blame = family.FindPeri("Clock");
            return ClockZeroTold(family, entry, [&family, &blockSpec, n] { return family.InstanceClockHz(blockSpec, n) > 0; });
        }
        return TimeTest(family, entry, block, blame) && good;
    });
}

// CDev_TQ8D406 and TQ4D20x report only missing pins, each blamed on "GPIO-B"; TQ4D25x and
// TQ4D35x report missing and doubled pins, blamed on the pin's port.
constexpr FamilyFrame::PinRule kMissingOnGpioB{true, true, false, FamilyFrame::Blame::FixedEntry, "GPIO-B"};
constexpr FamilyFrame::PinRule kPortOfPin{};

void WriteFromRecord(FamilyFrame& family, const RegImage& block, int n, const Kind& kind)
{
    WriteInit(family, block, n, kind, {"Init_MPWM%d", HandlerOf(kind)});
}

// The function closes on an empty MPWMn_IRQHandler (with its prototype) when some interrupt
// enable of the page is set.
void WriteWithHandlerStub(FamilyFrame& family, const RegImage& block, int n, const Kind& kind)
{
    family.PutBeginInitFunction(Sprintf("Init_MPWM%d", n));
    const bool interrupt = family.EmitCodeTable(block, n, kind.fields, kind.body, false);
    family.PutEndInitFunction(interrupt ? CDev_Parent::ExpandTemplate("MPWM$i_IRQHandler(void)", n) : "");
}

}  // namespace

// "Period(us)" of both instances, enabled or not: (PERIOD + 2) counts of the clock its page
// selects, the period the code sets.
void DeriveTq8d406(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const PropDesc* fields = blockSpec.kind->fields;
    for (RegImage& mpwm : family.Blocks(blockSpec.id)) {
        const double counts = CDev_Parent::GetFieldValue(mpwm, fields, kPeriod) + 2.0;
        PeriodUsOf(mpwm, fields, kPeriodUs) = PeriodUs(counts, Tq8d406Clock(family, mpwm, fields));
    }
}
void DeriveTq4d(FamilyFrame& family, const BlockSpec& blockSpec) { DeriveFromClockItems(family, blockSpec); }

// No enable test: the period follows the PWM clock whatever the page holds.
void DeriveTq4d35(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double clock = family.BlockClockHz(blockSpec);
    const PropDesc* fields = blockSpec.kind->fields;
    for (RegImage& mpwm : family.Blocks(blockSpec.id)) {
        const double counts = CDev_Parent::GetFieldValue(mpwm, fields, k35Period) + 1.0;
        PeriodUsOf(mpwm, fields, k35PeriodUs) = PeriodUs(counts, clock);
    }
}

bool CheckMissingOnGpioB(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kMissingOnGpioB, TimeTest);
}
bool CheckClockedOnGpioB(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckClockedInstances(family, blockSpec, kMissingOnGpioB);
}
bool CheckOnPortOfPin(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckClockedInstances(family, blockSpec, kPortOfPin);
}
bool CheckTq4d35(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kPortOfPin, nullptr);
}

void GenerateTq8d406(FamilyFrame& family, const RegImage& block, int n) { WriteFromRecord(family, block, n, kMpwmTq8d406); }
void GenerateTq4d25(FamilyFrame& family, const RegImage& block, int n) { WriteWithHandlerStub(family, block, n, kMpwmTq4d25); }
void GenerateTq4d20(FamilyFrame& family, const RegImage& block, int n) { WriteWithHandlerStub(family, block, n, kMpwmTq4d20); }
void GenerateTq4d35(FamilyFrame& family, const RegImage& block, int n) { WriteFromRecord(family, block, n, kMpwmTq4d35); }

double PeriodUs(double counts, double clock)
{
    if (!(clock > 0) || !std::isfinite(clock))
        return 0.0;
    const double us = counts * 1000000.0 / clock;
    return std::isfinite(us) ? us : 0.0;
}

bool NoNegativeTime(FamilyFrame& family, const std::string& entry, const RegImage& block,
                    std::initializer_list<int> values, int& blame)
{
    for (int v : values)
        if (block.value[v] < 0)
            return TimeSettingWrong(family, entry, blame);
    return true;
}

}  // namespace mpwm_td
