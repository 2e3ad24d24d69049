// CDev_TQ8B80x: the clock records of the project data file: the five external clock records and
// the line of nine clock values. A line that cannot be read whole, or that holds a frequency that
// is not a number, changes nothing.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "register_style/CDev_TQ8B80x.h"

namespace {

constexpr int kClockLineValues = 9;

// The first line that begins with `key`, or false when the file has none.
bool FindRecordLine(std::FILE* file, char key, std::string& line)
{
    std::rewind(file);
    while (ReadLine(file, line))
        if (!line.empty() && line[0] == key)
            return true;
    return false;
}

// A record whose frequency is no number leaves the item.
void LoadExtClock(CDev_Parent& dev, std::FILE* file, char key, ClockItem& item)
{
    ClockItem read{};
    if (dev.ReadWholeByteRecord(file, &read, sizeof read, key) && std::isfinite(read.freq))
        item = read;
}

}  // namespace

bool CDev_TQ8B80x::SaveClockRecords(std::FILE* file)
{
    for (int i = 0; i < kExtClocks; ++i)
        WriteByteRecord(file, &extClock[i], sizeof(ClockItem), static_cast<char>('0' + i));
    std::string line = "c";
    for (double hz : {roscHz, iosc16Hz, xtalHz, sxoscHz, reservedHz, pllOutHz, mclkHz, hclkHz, pclkHz})
        line += Sprintf(" %lf", hz);
    line += "\n";
    std::fputs(line.c_str(), file);
    return true;
}

bool CDev_TQ8B80x::LoadClockRecords(std::FILE* file)
{
    if (!file)
        return false;
    for (int i = 0; i < kExtClocks; ++i)
        LoadExtClock(*this, file, static_cast<char>('0' + i), extClock[i]);
    std::string line;
    if (!FindRecordLine(file, 'c', line))
        return true;
    // All nine numbers or none.
    const std::vector<std::string> tokens = Tokenize(std::string_view(line).substr(1), " \t");
    double values[kClockLineValues] = {};
    bool whole = tokens.size() >= kClockLineValues;
    for (int i = 0; whole && i < kClockLineValues; ++i)
        whole = ScanDouble(tokens[static_cast<std::size_t>(i)], values[i]) && std::isfinite(values[i]);
    if (!whole)
        return true;
    double* const members[kClockLineValues] = {&roscHz,     &iosc16Hz, &xtalHz, &sxoscHz, &reservedHz,
                                               &pllOutHz,   &mclkHz,   &hclkHz, &pclkHz};
    for (int i = 0; i < kClockLineValues; ++i)
        *members[i] = values[i];
    return true;
}
