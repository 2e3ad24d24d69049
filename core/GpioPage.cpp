// The shared port page.
// (stub: to be written)
#include "GpioPage.h"

bool BuildGpioGrid(CDev_Parent&, PropertyGrid*, int, bool) { return true; }
bool OnGpioPropChanged(CDev_Parent&, const std::string&, const std::string&, const std::string&, int, bool) { return true; }
void AddPinModeProp(Property*, const pinStruct&) {}
void AddPinModeProp4(Property*, const pinStruct&) {}
int PinOfGroupTitle(const std::string&) { return 0; }
