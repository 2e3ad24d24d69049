// The released-versions list of the update check: a small CSV file whose header line names
// the columns and whose data lines describe released files. The parser keeps its limits
// safe: a cell longer than a field may hold, or a version longer than a version may be, is
// skipped, never cut or copied past its end.
#pragma once

#include <string>
#include <string_view>

inline constexpr const char* kProductName = "Vantrix";
// A field holds at most this many characters, a version at most kMaxVersionLength.
inline constexpr std::size_t kMaxCsvField = 255;
inline constexpr std::size_t kMaxVersionLength = 8;

// Column indexes (from 0); the defaults hold when the header line does not name a column.
struct VersionColumns {
    int category = 2;
    int title = 3;
    int version = 8;
};

// The field from `pos` up to `separator` or the end of the line; `pos` moves past the
// separator. At or past the end the field is empty and `pos` becomes -1.
std::string NextCsvField(std::string_view line, long& pos, char separator);

// A CR at the end of the line (a list with CR LF line ends) is dropped first. Line 1 is the
// header and sets the columns it names; any other line that describes a released
// executable of this product with a plain version (digits and dots) above `newest` makes that
// version `newest` and answers true. A version of any other form is ignored.
bool ParseVersionLine(int lineNumber, std::string_view line, VersionColumns& columns, std::string& newest);

// Every non-empty line of the list (LF or CR LF line ends), numbered from 1; true when any line held a newer version
// (`newest` ends as the highest one found).
bool ParseVersionList(std::string_view text, std::string& newest);
