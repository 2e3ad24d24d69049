// What the code-built kinds of the TQ8B80x variant share.
#include "kinds/shared_tq8b80/Tq8b80Steps.h"

#include <cmath>

#include "frame/KindSteps.h"
#include "frame/PageParts.h"
#include "frame/TimerFit.h"

namespace shared_tq8b80 {

using pages::SetField;

// Counted from the first tick, so that the register value n - 1 stays within 32 bits where n
// reaches 2^32.
std::optional<std::uint32_t> FitTicks(double& t, double hz, double minTicks, double maxTicks)
{
    const double tick = TickMs(hz);
    if (KeptWithoutClock(hz, t))
        return std::nullopt;
    const std::uint32_t below = NearestCount(std::fabs(t) - tick, tick, minTicks - 1, maxTicks - 1);
    t = (below + 1.0) * tick;
    return below;
}

bool CheckTimeMark(FamilyFrame& family, const BlockSpec& blockSpec, int index)
{
    return CheckTimes(family, blockSpec, [index](const RegImage& block) { return AnyTimeMarked(block, {index}); });
}

void WriteNvicConfig(FamilyFrame& family, const std::string& irq, const std::string& name, const char* assign)
{
    family.WritePeriLine("nvic_config.nIRQ_Number = %s;", irq);
    family.WritePeriLine("nvic_config.Preemption_Priority%sPRIO_%s_PREEMPTION;", assign, name);
    family.WritePeriLine("nvic_config.Subpriority%sPRIO_%s_SUBPRIORITY;", assign, name);
    family.WritePeriLine("nvic_config.IntrEnable = INTR_ENABLE;");
    family.WritePeriLine("NVIC_ConfigureInterrupt(NVIC, &nvic_config);");
}

}  // namespace shared_tq8b80
