// CDev_Parent: the register-field engine and grid helpers.
// (stub: to be written)
#include "CDev_Parent.h"

bool CDev_Parent::BuildFieldGrid(PropertyGrid*, const RegImage&, const PropDesc*) { return true; }
bool CDev_Parent::ApplyFieldEdit(const std::string&, const std::string&, const std::string&, RegImage&,
                                 const PropDesc*, int) { return true; }
bool CDev_Parent::RefreshFieldGrid(PropertyGrid*, const RegImage&, const PropDesc*) { return true; }
std::uint32_t CDev_Parent::GetFieldValue(const RegImage&, const PropDesc*, int) { return 0; }
void CDev_Parent::SetFieldValue(RegImage&, const PropDesc*, int, std::uint32_t) {}
void CDev_Parent::SetFieldDouble(RegImage&, const PropDesc*, int, double) {}
const PropDesc* CDev_Parent::FindField(const PropDesc*, int) { return nullptr; }
std::uint32_t CDev_Parent::RawValue(const RegImage&, const PropDesc&) { return 0; }
std::uint32_t CDev_Parent::HeldValue(const RegImage&, const PropDesc&) { return 0; }
void CDev_Parent::WriteField(RegImage&, const PropDesc&, std::uint32_t) {}
Property* CDev_Parent::AddOptionProperty(Property*, int, const char* const*, const std::string&, const std::string&,
                                         bool) { return nullptr; }
bool CDev_Parent::AddTwoStateProperty(Property*, const std::string&, int, int) { return true; }
int CDev_Parent::GetOptionIndex(const Property*) { return 0; }
std::string CDev_Parent::FormatValue(const char*, bool, const char*, double) { return {}; }
std::string CDev_Parent::FormatValue3(bool, const char*, double) { return {}; }
bool CDev_Parent::RefreshPinGrid(PropertyGrid*) { return true; }
