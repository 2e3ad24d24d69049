// CDev_Parent: the peripheral list.
// (stub: to be written)
#include "CDev_Parent.h"

void CDev_Parent::AddPeriDefinition(const char*) {}
int CDev_Parent::AddPeriItem(const std::string&, bool) { return -1; }
int CDev_Parent::FindPeri(const std::string&) const { return -1; }
void CDev_Parent::TogglePeri(int) {}
