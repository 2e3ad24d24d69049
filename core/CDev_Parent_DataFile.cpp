// CDev_Parent: records of the project data file.
// (stub: to be written)
#include "CDev_Parent.h"

bool CDev_Parent::ReadProjectPaths(std::FILE* f) { return f != nullptr; }
bool CDev_Parent::WriteProjectPaths(std::FILE* f) { return f != nullptr; }
bool CDev_Parent::ReadPinLines(std::FILE* f) { return f != nullptr; }
bool CDev_Parent::WritePinLines(std::FILE* f) { return f != nullptr; }
bool CDev_Parent::ReadRegImage(std::FILE* f, RegImage&, char, int) { return f != nullptr; }
bool CDev_Parent::WriteRegImage(std::FILE* f, const RegImage&, char, int) { return f != nullptr; }
bool CDev_Parent::ReadByteRecord(std::FILE* f, void*, int, char) { return f != nullptr; }
bool CDev_Parent::WriteByteRecord(std::FILE* f, const void*, int, char) { return f != nullptr; }
bool CDev_Parent::WritePeriEnables(std::FILE* f) { return f != nullptr; }
bool CDev_Parent::ReadPeriEnables(std::FILE* f) { return f != nullptr; }
