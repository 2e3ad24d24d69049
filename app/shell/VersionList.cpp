// The released-versions list of the update check.
#include "VersionList.h"

namespace {

constexpr const char* kCategoryHeader = "Catetory";
constexpr const char* kTitleHeader = "File Title";
constexpr const char* kVersionHeader = "Version";
constexpr const char* kExecutableCategory = "Executable File";

void ParseHeader(std::string_view line, VersionColumns& columns)
{
    long pos = 0;
    for (int index = 0;; ++index) {
        const std::string field = NextCsvField(line, pos, ',');
        if (field.empty())
            return;
        if (field == kCategoryHeader)
            columns.category = index;
        else if (field == kTitleHeader)
            columns.title = index;
        else if (field == kVersionHeader)
            columns.version = index;
    }
}

// The version cell without its leading "B" and then its leading "V" characters.
std::string_view ReleasedVersion(std::string_view cell)
{
    while (!cell.empty() && cell.front() == 'B')
        cell.remove_prefix(1);
    while (!cell.empty() && cell.front() == 'V')
        cell.remove_prefix(1);
    return cell;
}

// A plain version: digits and dots only. Anything else from the server is never shown.
bool IsPlainVersion(std::string_view version)
{
    return !version.empty() &&
           version.find_first_not_of("0123456789.") == std::string_view::npos;
}

bool ParseDataLine(std::string_view line, const VersionColumns& columns, std::string& newest)
{
    const std::string_view product = kProductName;
    int matches = 0;
    long pos = 0;
    for (int index = 0; pos >= 0; ++index) {
        const std::string field = NextCsvField(line, pos, ',');
        // An empty cell still counts as a column; an overlong one matches nothing.
        if (field.empty() || field.size() > kMaxCsvField)
            continue;
        if (index == columns.category && field == kExecutableCategory)
            ++matches;
        if (index == columns.title && field.compare(0, product.size(), product) == 0)
            ++matches;
        if (index == columns.version && matches == 2) {
            const std::string_view version = ReleasedVersion(field);
            // Versions compare as byte strings, as the list has always been read.
            if (version.size() <= kMaxVersionLength && IsPlainVersion(version) &&
                version > std::string_view(newest)) {
                newest = std::string(version);
                return true;
            }
        }
    }
    return false;
}

// A list written on another system ends its lines with CR LF: the CR is no part of the last cell.
std::string_view WithoutCarriageReturn(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

std::string NextCsvField(std::string_view line, long& pos, char separator)
{
    if (pos < 0 || static_cast<std::size_t>(pos) >= line.size()) {
        pos = -1;
        return {};
    }
    const auto from = static_cast<std::size_t>(pos);
    const std::size_t end = line.find(separator, from);
    if (end == std::string_view::npos) {
        pos = static_cast<long>(line.size());
        return std::string(line.substr(from));
    }
    pos = static_cast<long>(end) + 1;
    return std::string(line.substr(from, end - from));
}

bool ParseVersionLine(int lineNumber, std::string_view line, VersionColumns& columns, std::string& newest)
{
    line = WithoutCarriageReturn(line);
    if (lineNumber == 1) {
        ParseHeader(line, columns);
        return false;
    }
    return ParseDataLine(line, columns, newest);
}

bool ParseVersionList(std::string_view text, std::string& newest)
{
    VersionColumns columns;
    bool found = false;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = WithoutCarriageReturn(text.substr(start, end - start));
        start = end + 1;
        if (line.empty())
            continue;
        if (ParseVersionLine(++lineNumber, line, columns, newest))
            found = true;
    }
    return found;
}
