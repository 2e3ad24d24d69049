// The real-time clock of TQ6B75x: the sub-oscillator pins it counts from, and Init_RTC with an
// empty RTC_IRQHandler when an interrupt is enabled.
#include "kinds/rtc_tq6b75/RtcTq6b75.h"

#include "frame/KindSteps.h"


namespace {

bool CrystalPins(FamilyFrame& family, const std::string& entry, const RegImage&, int& blame)
{
    return PinsSelected(family, entry, {"SXIN", "SXOUT"}, blame);
}

bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinTest, CrystalPins);
}

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, kRtcTq6b75, {"Init_RTC", InitTail::StubWhenIrq, "RTC_IRQHandler(void)"});
}

}  // namespace

const Kind kRtcTq6b75{
    .check = Check,
    .generate = Generate,
};
