// The external bus interface of TQ6B75x: Init_EBI, with no handler.
#include "kinds/ebi_tq6b75/EbiTq6b75.h"

#include "frame/KindSteps.h"


namespace {

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, kEbiTq6b75, {"Init_EBI", InitTail::None});
}

}  // namespace

const Kind kEbiTq6b75{
    .generate = Generate,
};
