// The settings a session kept beside its project's data file when it ended under the program
// (a logout) while another program had changed the data file: "<name>.vda.session", or
// "<name>.vda.session-N" when that name was taken. They are told at the next open of the project
// by the program that owns it, which may take them or leave them.
#pragma once

#include <ctime>
#include <string>
#include <vector>

class CDev_Parent;

// The copies kept beside the data file `dataFile`, newest first.
std::vector<std::string> KeptSessionCopies(const std::string& dataFile);

// At the open of a project this program owns (not one opened read-only), before its data file
// `dataFile` is read. Each copy is read as the data file is read, by a device of `dev`'s kind,
// the newest first. One that cannot be read, or is damaged, is told, and set aside when the user
// says so (renamed "<name>.vda.session-left"); the next one is looked at. The first whole one is
// told with when it was kept: Yes takes its settings (a data file that is damaged or cannot be
// read is first kept beside it, as an open keeps it; the data file is saved from them and the
// copy removed); No leaves them, the copy renamed as a left copy so that it is not asked about
// again. Where the folder may not be written, or the data file is no file that may be replaced,
// that is told instead of a question, and the copies stay for the next open.
void OfferKeptSessionSettings(const CDev_Parent& dev, const std::string& dataFile);

// A new project made over an earlier one of that name: the earlier project's kept copies are
// no settings of the new one. Each is renamed as a left copy, and told.
void SetAsideKeptSessionSettings(const std::string& dataFile);

// How long ago `kept` was, seen at `now`, in words: "less than a minute ago", "5 minutes ago",
// "2 hours ago", or, a day or more, the days and the local date and time.
std::string KeptAgo(std::time_t kept, std::time_t now);
