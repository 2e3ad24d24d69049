// The device database: the scan of DevInfo/dev_*/Package.txt that fills the device registry,
// the family factory that turns a family text into a device object, and the registry lookup.
#pragma once

#include <string>
#include <vector>

class CDev_Parent;

// Part names and package types are kept to this many characters.
constexpr std::size_t kMaxPartText = 31;

// The folders DevInfo is looked for in, in order: the working directory, the program's own
// folder, the data folder of the tree the program stands in (<bin>/../share/vantrix), the
// data folder of the configured prefix (each once).
std::vector<std::string> DevInfoPlaces();
// The whole scan of the DevInfo folder of the first of DevInfoPlaces() that has one; true
// when DevInfo was found. The message of a missing DevInfo names the places tried.
bool LoadDeviceInfo();
// The same scan of the first of `places` that holds DevInfo.
bool LoadDeviceInfoFromFirst(const std::vector<std::string>& places);
// The same scan of the DevInfo folder inside `workDir` alone (sessions, tests, benchmarks).
bool LoadDeviceInfoFrom(const std::string& workDir);

// Reads `devFolder`/Package.txt into the registry; false when the file cannot be opened or
// a pin-count error occurred in it. A list that holds no device line is told with what is wrong.
bool ParsePackageFile(const std::string& devFolder);

// A new object of the family's class, or nullptr (after "unknown device : %s") for any other
// text. Family texts are compared without regard to case. The caller owns the object.
CDev_Parent* CreateDevice(const std::string& family);

// Index of the first registry device with that family, part and package (no regard to case)
// and that pin count; -1 when none.
int FindDevice(const std::string& family, const std::string& part, const std::string& package, int pinCount);

// Frees every device object the scans made and empties the registry. Only for tests and
// benchmarks that scan many times: the program keeps its devices for the whole run.
void FreeDeviceRegistry();
