// CDev_Parent: generated files and the assembly of an IDE project.
// (stub: to be written)
#include "CDev_Parent.h"

bool CDev_Parent::GenerateCode(CDev_Parent*, const std::string&) { return false; }
void CDev_Parent::CloseCodeFiles() {}
bool CDev_Parent::CopyIdeProjectFiles(int, CDev_Parent*, const std::string&, const std::string&) { return false; }
bool CDev_Parent::CopyProjectItem(CDev_Parent*, const std::string&, const std::string&, const std::string&) { return false; }
bool CDev_Parent::CopyFolderTree(const std::string&, const std::string&) { return false; }
