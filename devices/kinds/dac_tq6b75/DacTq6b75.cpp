// The DAC of TQ6B75x: Init_DAC with an empty DAC_IRQHandler when an interrupt is enabled.
#include "kinds/dac_tq6b75/DacTq6b75.h"

#include "frame/KindSteps.h"


namespace {

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, kDacTq6b75, {"Init_DAC", InitTail::StubWhenIrq, "DAC_IRQHandler(void)"});
}

}  // namespace

const Kind kDacTq6b75{
    .generate = Generate,
};
