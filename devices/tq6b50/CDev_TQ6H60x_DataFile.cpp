// CDev_TQ6H60x: the clock records of the project data file: one line of nine frequencies and
// the nine peripheral clock selectors. A line that cannot be read whole changes nothing.
#include <cstring>
#include <string>
#include <vector>

#include "tq6b50/CDev_TQ6H60x.h"

namespace {

constexpr int kClockLineValues = 9;

}  // namespace

bool CDev_TQ6H60x::SaveClockRecords(std::FILE* file)
{
    std::string line = "c";
    for (double hz : {lsiHz, hsiHz, hseHz, lseHz, spareHz0, pllOutHz, mclkHz, spareHz1, spareHz2})
        line += Sprintf(" %lf", hz);
    line += "\n";
    std::fputs(line.c_str(), file);
    for (int i = 0; i < kSelectors; ++i)
        WriteByteRecord(file, &periClockSel[i], sizeof(ClockItem), static_cast<char>('0' + i));
    return true;
}

bool CDev_TQ6H60x::LoadClockRecords(std::FILE* file)
{
    double* const members[kClockLineValues] = {&lsiHz,    &hsiHz,  &hseHz,    &lseHz,   &spareHz0,
                                               &pllOutHz, &mclkHz, &spareHz1, &spareHz2};
    std::rewind(file);
    std::string line;
    while (ReadLine(file, line)) {
        if (line.empty() || line[0] != 'c')
            continue;
        // The first such line counts; all nine numbers or none.
        const std::vector<std::string> tokens = Tokenize(std::string_view(line).substr(1), " \t");
        double values[kClockLineValues] = {};
        bool whole = tokens.size() >= kClockLineValues;
        for (int i = 0; whole && i < kClockLineValues; ++i)
            whole = ScanDouble(tokens[static_cast<std::size_t>(i)], values[i]);
        if (whole)
            for (int i = 0; i < kClockLineValues; ++i)
                *members[i] = values[i];
        break;
    }
    for (int i = 0; i < kSelectors; ++i)
        ReadWholeByteRecord(file, &periClockSel[i], sizeof(ClockItem), static_cast<char>('0' + i));
    return true;
}
