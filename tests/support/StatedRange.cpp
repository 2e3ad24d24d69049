#include "StatedRange.h"

#include <regex>
#include <unordered_map>

#include "TextUtil.h"

namespace {

double StatedBound(const std::string& text)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return static_cast<double>(std::stoull(text.substr(2), nullptr, 16));
    double value = 0;
    ScanDouble(text, value);
    return value;
}

}  // namespace

std::optional<StatedRange> StatedRangeOf(const std::string& help)
{
    // The texts are the tables' names and helps, a few hundred: each is read once.
    thread_local std::unordered_map<std::string, std::optional<StatedRange>> read;
    if (const auto found = read.find(help); found != read.end())
        return found->second;
    std::optional<StatedRange>& range = read[help];
    // Led by "(", ": " or "range is"; a bound is a decimal or a "0x" number; the upper one may
    // carry a unit. "TIMER0~3" names timers, not a range.
    static const std::regex kRange(
        R"((?:\(|:\s|range is\s)\s*(0[xX][0-9A-Fa-f]+|[0-9]+(?:\.[0-9]+)?)\s*(?:~|to)\s*)"
        R"((0[xX][0-9A-Fa-f]+|[0-9]+(?:\.[0-9]+)?)([A-Za-z]*)(?=\)|\.|\s|$))");
    std::smatch match;
    if (!std::regex_search(help, match, kRange))
        return range;
    StatedRange stated{StatedBound(match[1]), StatedBound(match[2]), match[1], match[2].str() + match[3].str()};
    if (stated.low <= stated.high)
        range = stated;
    return range;
}
