// PllFamily: the clock lines of the project data file. The 'c' line holds the clock settings,
// the '-' line the sources and divisors of the selectors: even selectors, then odd ones, sources
// first. CLKO and the computed frequencies are not kept.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "TextUtil.h"
#include "pll/PllFamily.h"

namespace {

constexpr int kClockLineNumbers = 6;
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
    std::string line = Sprintf("%c %d %d %d %d %lf %lf\n", 'c', pll.oscEnable, pll.pllInSel, pll.pllCon, pll.mclkSel,
                               pll.xinHz, pll.pllOutHz);
    const int n = pll.clock_.selectors;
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

// Six numbers; a line with fewer, or with a frequency that is no number or below 0, changes
// nothing. Choices beyond their lists are held to the lists.
void PllFamily::ReadClockLine(const std::string& line)
{
    const std::vector<std::string> tokens = Tokenize(std::string_view(line).substr(1), " \t");
    if (tokens.size() < kClockLineNumbers)
        return;
    int osc = 0, inSel = 0, con = 0, mSel = 0;
    double xin = 0, out = 0;
    if (!WholeInt(tokens[0], osc) || !WholeInt(tokens[1], inSel) || !WholeInt(tokens[2], con) ||
        !WholeInt(tokens[3], mSel) || !ScanDouble(tokens[4], xin) || !ScanDouble(tokens[5], out) || xin < 0 ||
        out < 0)
        return;
    oscEnable = osc & (kLsiOn | kSubOscOn | kHsiOn | kMainOscOn | kPllOn);
    pllInSel = std::clamp(inSel, 0, kPllInputs - 1);
    pllCon = static_cast<std::uint32_t>(con);
    mclkSel = std::clamp(mSel, 0, kMclkInputs - 1);
    xinHz = xin;
    pllOutHz = out;
}

// Two numbers per selector. A short line changes nothing or zero-fills, as the family keeps its
// files; sources and divisors are held to their ranges.
void PllFamily::ReadSelectorLine(const std::string& line)
{
    const int n = clock_.selectors;
    std::vector<int> numbers;
    for (const std::string& token : Tokenize(std::string_view(line).substr(1), " \t")) {
        int value = 0;
        if (static_cast<int>(numbers.size()) == 2 * n || !WholeInt(token, value))
            break;
        numbers.push_back(value);
    }
    if (static_cast<int>(numbers.size()) < 2 * n) {
        if (clock_.shortSelectorLine == ShortSelectorLine::Ignored)
            return;
        numbers.resize(static_cast<std::size_t>(2 * n), 0);
    }
    for (int p = 0; p < n; ++p) {
        const std::size_t k = static_cast<std::size_t>(SelectorAt(p, n));
        mccrSrc[k] = std::clamp(numbers[static_cast<std::size_t>(p)], 0, kSelectorSources - 1);
        mccrDiv[k] = std::clamp(numbers[static_cast<std::size_t>(n + p)], 1, 255);
    }
}
