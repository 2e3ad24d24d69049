// PFC PWM steps of CDev_TQ4D35x: the period from the clock of the family's motor PWM, and the
// pin check with its time test.
#include "kinds/pfcp_td/PfcpSteps.h"

#include "frame/KindSteps.h"
#include "kinds/mpwm_td/MpwmSteps.h"
#include "kinds/pfcp_td/PfcpTables.h"

namespace pfcp_td {
namespace {

// The block's own doubles that no page writes, negative only from a project file.
bool TimeTest(FamilyFrame& family, const std::string& entry, const RegImage& block, int& blame)
{
    return mpwm_td::NoNegativeTime(family, entry, block, {3, 4, 5, 6, 7, 13, 18, 19, 20, 21, 22, 23}, blame);
}

}  // namespace

// Enabled or not, whatever the PFCP's own "CLKDIV", from the blocks' clock (the motor PWM's).
void DerivePeriod(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double clock = family.BlockClockHz(blockSpec);
    for (RegImage& pfcp : family.Blocks(blockSpec.id)) {
        const double counts = CDev_Parent::GetFieldValue(pfcp, blockSpec.kind->fields, kPeriod) + 1.0;
        pfcp.value[kPeriodUsValue] = mpwm_td::PeriodUs(counts, clock);
    }
}

// Missing and doubled pins, blamed on the pin's port.
bool CheckPfcp(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, FamilyFrame::PinRule{}, TimeTest);
}

}  // namespace pfcp_td
