// Operations shared by several families.
// (stub: to be written)
#include "SharedOps.h"

void InitPinCapsAll(CDev_Parent&, int) {}
void InitPinCapsAnalog(CDev_Parent&, int) {}
std::uint64_t BuildPortAfsr(const CDev_Parent&, int, const AltFuncEntry*) { return 0; }
std::uint32_t BuildPortIntReg(const CDev_Parent&, int, int) { return 0; }
void FitTimerPeriod(RegImage&, int, int, int, double) {}
bool RefreshAdcGrid(PropertyGrid*, int, double) { return true; }
bool OnSpiPropChanged(RegImage&, const std::string&, const std::string&, const std::string&, int) { return true; }
