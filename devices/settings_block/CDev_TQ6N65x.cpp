// CDev_TQ6N65x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "settings_block/CDev_TQ6N65x.h"
#include "frame/PinOps.h"
#include "kinds/spi_tq6n65/SpiPage.h"

CDev_TQ6N65x::CDev_TQ6N65x() : FamilyFrame(kUnbuiltFamily)
{
    hasClockView = true;
    ResetDefaults();
}

void CDev_TQ6N65x::ResetDefaults() {}

void CDev_TQ6N65x::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}

bool CDev_TQ6N65x::OnSpiPropChanged(const std::string& group, const std::string& item, const std::string& value,
                             int choiceIndex, int instance)
{
    if (instance < 0 || instance >= kSpiBlocks)
        return true;
    return ::OnSpiPropChanged(spi[instance], group, item, value, choiceIndex);
}
