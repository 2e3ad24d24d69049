// The comparator pair COMP0/1 of TQ6B75x: Init_COMP with an empty COMP_IRQHandler when an
// interrupt is enabled.
#include "kinds/comp_tq6b75/CompTq6b75.h"

#include "frame/KindSteps.h"


namespace {

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, kCompTq6b75, {"Init_COMP", InitTail::StubWhenIrq, "COMP_IRQHandler(void)"});
}

}  // namespace

const Kind kCompTq6b75{
    .generate = Generate,
};
