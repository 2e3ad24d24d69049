// USART of the PLL families on the TQ6B50x-variant body.
#include "kinds/usart_tq6b50/UsartTq6b60.h"

#include "frame/FamilyFrame.h"
#include "kinds/usart_tq6b50/UsartPage.h"

using namespace usart_tq6b50;

namespace {

// 8 data bits and 9600 bit/s.
void Reset(RegImage& b, int)
{
    b.word[kCtrl1] = 0x600;
    b.word[kUsartLayoutIntegerRate.rate] = 9600;
}

void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double clock = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id))
        DeriveUsartRate(kUsartLayoutIntegerRate, b, clock);
}

bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckUsarts(kUsartLayoutIntegerRate, family, blockSpec);
}

}  // namespace

const Kind kUsartTq6b60{.reset = Reset, .check = Check, .derive = Derive};
