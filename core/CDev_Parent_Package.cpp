// CDev_Parent: package layout and pin queries.
// (stub: to be written)
#include "CDev_Parent.h"

bool CDev_Parent::SetPackage(const std::string&, const std::string&, int) { return false; }
bool CDev_Parent::LayoutPins() { return false; }
int CDev_Parent::MaxPinNameLen(int) const { return 0; }
std::string CDev_Parent::GetPinFunc(int, int) const { return {}; }
int CDev_Parent::GetPinPort(int) const { return -1; }
int CDev_Parent::FindPinByFunc(const std::string&, int) const { return 0; }
int CDev_Parent::CountPinsUsing(const std::string&) const { return 0; }
int CDev_Parent::FindLastPinUsing(const std::string&) const { return -1; }
bool CDev_Parent::SelectPinFunc(int, const std::string&) { return false; }
std::string CDev_Parent::GetPinSelFunc(int) const { return {}; }
int CDev_Parent::GetPinSelIndex(int) const { return -1; }
pinStruct* CDev_Parent::Pin(int) { return nullptr; }
const pinStruct* CDev_Parent::Pin(int) const { return nullptr; }
std::string CDev_Parent::FormatFreq(const char*, double) { return {}; }
std::string GetListFolder() { return {}; }
std::string GetListFilePath(const std::string&, const std::string&) { return {}; }
