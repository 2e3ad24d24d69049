// Pieces the Init_ functions of the PLL families' kinds share.
#include "kinds/shared_tq6b60/PllCode.h"

#include "frame/FamilyFrame.h"

namespace pll_code {

void WriteNvicLines(FamilyFrame& family, const std::string& irq, int priority)
{
    family.WritePeriLine("NVIC_SetPriority(%s_IRQn, %d);", irq, priority);
    family.WritePeriLine("NVIC_EnableIRQ(%s_IRQn);", irq);
}

}  // namespace pll_code
