// PFC PWM steps of CDev_TQ4D35x: its period and its check.
#pragma once

#include "frame/Kind.h"

namespace pfcp_td {

void DerivePeriod(FamilyFrame& family, const BlockSpec& blockSpec);
bool CheckPfcp(FamilyFrame& family, const BlockSpec& blockSpec);

}  // namespace pfcp_td
