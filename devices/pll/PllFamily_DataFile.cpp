// PllFamily: the clock lines of the project data file. The 'c' line holds the clock settings
// (the realised PLL output among them), then the clock output's enable and divider, then, where
// the PLL output asked for differs from the realised one, that request and the realised output
// again; older files lack them and older readers pass them over. The '-' line holds the sources
// and divisors of the selectors: even selectors, then odd ones, sources first. The computed
// frequencies are not kept.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "TextUtil.h"
#include "pll/PllFamily.h"

namespace {

constexpr int kClockLineNumbers = 6;
constexpr int kClkoDividers = 16;
constexpr int kPllInputs = 9;
constexpr int kMclkInputs = 8;
constexpr int kSelectorSources = 6;

// The first line of the file whose first character is `key`; false when there is none.
bool FindLine(std::FILE* file, char key, std::string& line)
{
    std::rewind(file);
    while (ReadLine(file, line))
        if (!line.empty() && line[0] == key)
            return true;
    return false;
}

// A whole token read as a decimal int.
bool WholeInt(const std::string& token, int& value)
{
    std::size_t used = 0;
    int parsed = 0;
    if (!ScanDecimalInt(token, parsed, &used) || used != token.size())
        return false;
    value = parsed;
    return true;
}

// How many of the numbers a line should hold are stored when `read` could be read: a short line
// changes nothing, or its missing numbers count as 0, or their fields keep their values.
int NumbersToStore(int read, int needed, PllShortLine shortLine)
{
    if (read >= needed)
        return needed;
    switch (shortLine) {
    case PllShortLine::Ignored: return 0;
    case PllShortLine::ZeroFilled: return needed;
    case PllShortLine::KeepsTheRest: break;
    }
    return read;
}

// Selector k's place on the line: the even selectors first, then the odd ones.
int SelectorAt(int position, int selectors)
{
    const int evens = (selectors + 1) / 2;
    return position < evens ? 2 * position : 2 * (position - evens) + 1;
}

}  // namespace

bool PllFamily::SaveClockRecords(FamilyFrame& family, std::FILE* file)
{
    PllFamily& pll = HostOf<PllFamily>(family);
    std::string line = Sprintf("%c %d %d %d %d %lf %lf %d %d", 'c', pll.oscEnable, pll.pllInSel, pll.pllCon,
                               pll.mclkSel, pll.xinHz, pll.pllOutHz, pll.clkoEnable, pll.clkoDiv);
    // The realised output again: a build that changed it on the line without a request leaves
    // the two different, and its value is then the request.
    if (const double request = pll.PllOutRequest(); request != pll.pllOutHz)
        line += Sprintf(" %lf %lf", request, pll.pllOutHz);
    line += '\n';
    const int n = pll.Selectors();
    line += '-';
    for (int p = 0; p < n; ++p)
        line += Sprintf(" %d", pll.mccrSrc[static_cast<std::size_t>(SelectorAt(p, n))]);
    for (int p = 0; p < n; ++p)
        line += Sprintf(" %d", pll.mccrDiv[static_cast<std::size_t>(SelectorAt(p, n))]);
    line += '\n';
    return std::fputs(line.c_str(), file) >= 0;
}

bool PllFamily::LoadClockRecords(FamilyFrame& family, std::FILE* file)
{
    PllFamily& pll = HostOf<PllFamily>(family);
    std::string line;
    if (FindLine(file, 'c', line))
        pll.ReadClockLine(line);
    if (FindLine(file, '-', line))
        pll.ReadSelectorLine(line);
    return true;
}

// A choice of a list of `count` entries as read, or held to the list, as the family keeps them.
int PllFamily::StoredChoice(int value, int count) const
{
    return clock_.storedChoices == PllStoredChoice::KeptAsRead ? value : std::clamp(value, 0, count - 1);
}

// Six numbers: four whole ones and two frequencies of 0 or more; then, on a line whose six were
// read, the clock output's enable (0 or 1) and divider (0 to 15), or its defaults (off, 1/2)
// where they are missing (a file of an older build) or cannot be read; then the PLL output
// asked for, taken where the realised output after it is the one the line holds (else the
// realised output is the request, as it was for older builds).
void PllFamily::ReadClockLine(const std::string& line)
{
    const std::vector<std::string> tokens = Tokenize(std::string_view(line).substr(1), " \t");
    std::array<double, kClockLineNumbers> values{};
    int read = 0;
    for (; read < kClockLineNumbers && read < static_cast<int>(tokens.size()); ++read) {
        const std::string& token = tokens[static_cast<std::size_t>(read)];
        int whole = 0;
        double frequency = 0;
        if (read < 4 ? !WholeInt(token, whole) : !ScanDouble(token, frequency) || frequency < 0)
            break;
        values[static_cast<std::size_t>(read)] = read < 4 ? whole : frequency;
    }
    const int stored = NumbersToStore(read, kClockLineNumbers, clock_.shortClockLine);
    for (int i = 0; i < stored; ++i) {
        const double v = values[static_cast<std::size_t>(i)];
        switch (i) {
        case 0: oscEnable = static_cast<int>(v) & (kLsiOn | kSubOscOn | kHsiOn | kMainOscOn | kPllOn); break;
        case 1: pllInSel = StoredChoice(static_cast<int>(v), kPllInputs); break;
        case 2: pllCon = static_cast<std::uint32_t>(static_cast<int>(v)); break;
        case 3: mclkSel = StoredChoice(static_cast<int>(v), kMclkInputs); break;
        case 4: xinHz = v; break;
        default: pllOutHz = v; break;
        }
    }
    if (read < kClockLineNumbers)
        return;
    int enable = 0, divider = 0;
    const bool kept = tokens.size() >= kClockLineNumbers + 2 && WholeInt(tokens[kClockLineNumbers], enable) &&
                      WholeInt(tokens[kClockLineNumbers + 1], divider) && (enable == 0 || enable == 1) &&
                      divider >= 0 && divider < kClkoDividers;
    clkoEnable = kept ? enable : 0;
    clkoDiv = kept ? divider : 0;
    double request = 0, realised = 0;
    if (tokens.size() >= kClockLineNumbers + 4 && ScanDouble(tokens[kClockLineNumbers + 2], request) &&
        ScanDouble(tokens[kClockLineNumbers + 3], realised) && request >= 0 && std::isfinite(request) &&
        realised == pllOutHz) {
        pllOutRequestHz = request;
        pllOutFittedHz = pllOutHz;
    }
}

// Two numbers per selector; divisors are held to their range.
void PllFamily::ReadSelectorLine(const std::string& line)
{
    const int n = Selectors();
    std::vector<int> numbers;
    for (const std::string& token : Tokenize(std::string_view(line).substr(1), " \t")) {
        int value = 0;
        if (static_cast<int>(numbers.size()) == 2 * n || !WholeInt(token, value))
            break;
        numbers.push_back(value);
    }
    const int read = static_cast<int>(numbers.size());
    const int stored = NumbersToStore(read, 2 * n, clock_.shortSelectorLine);
    numbers.resize(static_cast<std::size_t>(2 * n), 0);
    for (int i = 0; i < stored; ++i) {
        const int value = numbers[static_cast<std::size_t>(i)];
        const std::size_t k = static_cast<std::size_t>(SelectorAt(i % n, n));
        if (i < n)
            mccrSrc[k] = StoredChoice(value, kSelectorSources);
        else
            mccrDiv[k] = std::clamp(value, 1, 255);
    }
}
