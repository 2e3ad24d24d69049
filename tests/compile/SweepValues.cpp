// SweepValues: the ranges are read from what the item says when it refuses a text that is no
// number, so that the sweep types what the page takes without a table of its own.
#include "SweepValues.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <vector>

#include "EditAcceptance.h"
#include "PropertyGrid.h"
#include "SweepJudgement.h"
#include "TextUtil.h"

namespace {

std::uint64_t SplitMix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// What a number item takes, as its refusal of a text that is no number says it.
struct NumberRange {
    bool whole = false;       // whole numbers only
    bool statedWhole = false; // as its refusal says (not only as its value looks)
    bool hex = false;         // typed in hexadecimal
    bool aboveZero = false;   // the low end itself is refused
    std::optional<double> low, high;
};

double Bound(const std::string& text, bool hex)
{
    try {
        return hex ? static_cast<double>(std::stoull(text, nullptr, 16)) : std::stod(text);
    } catch (...) {
        return 0;
    }
}

std::optional<NumberRange> RangeOf(const Property& item)
{
    const std::string refusal = EditRefusal(item, "?");
    // A time or rate its page cannot compute now ("Error") takes a number all the same.
    if (refusal.empty() && item.kind() == PropertyKind::Text && item.enabled() && IsTypedQuantity(item.name()) &&
        !ShownNumber(item.valueText()) && item.valueText() != "-")
        return NumberRange{};
    if (refusal.empty())
        return std::nullopt;  // free text, or an item that takes anything
    NumberRange r;
    r.whole = refusal.find("a whole number") != std::string::npos;
    r.hex = refusal.find("a hexadecimal number") != std::string::npos;
    r.whole = r.whole || r.hex;
    r.statedWhole = r.whole;
    static const std::regex kFrom(R"(from (0[xX][0-9A-Fa-f]+|[0-9A-Fa-f.]+)[A-Za-z]* to (0[xX][0-9A-Fa-f]+|[0-9A-Fa-f.]+))");
    static const std::regex kUpTo(R"(above 0 up to ([0-9.]+))");
    std::smatch m;
    if (std::regex_search(refusal, m, kFrom)) {
        r.low = Bound(m[1], r.hex);
        r.high = Bound(m[2], r.hex);
    } else if (std::regex_search(refusal, m, kUpTo)) {
        r.aboveZero = true;
        r.low = 0;
        r.high = Bound(m[1], false);
    } else if (refusal.find("above 0") != std::string::npos) {
        r.aboveZero = true;
        r.low = 0;
    }
    // A number item of a page built in code whose values are whole numbers.
    double current = 0;
    if (!r.whole && ScanDouble(item.valueText(), current) && current == std::floor(current) &&
        (!r.low || *r.low == std::floor(*r.low)) && (!r.high || *r.high == std::floor(*r.high)) && !r.aboveZero)
        r.whole = item.valueText().find('.') == std::string::npos;
    return r;
}

// The number an item shows, read in its base.
std::optional<double> ReadShown(const std::string& text, bool hex)
{
    if (!hex)
        return ShownNumber(text);
    static const std::regex kHex(R"((?:0[xX])?([0-9A-Fa-f]{1,16}))");
    std::smatch m;
    if (!std::regex_match(text, m, kHex))
        return std::nullopt;
    return static_cast<double>(std::stoull(m[1], nullptr, 16));
}

std::string NumberText(double v, const NumberRange& r)
{
    if (r.whole) {
        const auto n = static_cast<std::uint64_t>(std::llround(std::max(v, 0.0)));
        return r.hex ? Sprintf("%llX", static_cast<unsigned long long>(n))
                     : Sprintf("%llu", static_cast<unsigned long long>(n));
    }
    // Three decimals, more for a small value, so that it keeps six digits.
    const int decimals = v > 0 && v < 100 ? std::min(9, 5 - static_cast<int>(std::floor(std::log10(v)))) : 3;
    std::string text = Sprintf("%.*f", std::max(3, decimals), v);
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// Inside the range: either end, or a value between them; without a range, one near the value
// the item has (or 0 and 1, the small ends every count has).
std::optional<std::string> RandomNumber(const Property& item, Random& random)
{
    const std::optional<NumberRange> range = RangeOf(item);
    if (!range)
        return std::nullopt;
    const NumberRange& r = *range;
    double current = 0;
    ScanDouble(item.valueText(), current);
    if (!std::isfinite(current) || current < 0)
        current = 0;
    double low = r.low.value_or(0);
    double high = r.high.value_or(std::max(2 * current, 16.0));
    if (r.aboveZero)
        low = r.whole ? 1 : std::min(high, std::max(high / 1000, 0.001));
    if (high < low)
        std::swap(low, high);
    double v = 0;
    const std::size_t pick = random.Below(6);
    if (IsTypedQuantity(item.name()) && !r.high && random.Chance(0.5)) {
        // A time, rate or frequency the user types, from far below to far above what it shows
        // (or around 1 where it shows none): beyond what a counter or divider reaches as often as
        // inside it.
        v = (current > 0 ? current : 1) * std::pow(10.0, random.Real(-4, 4));
    } else if (pick == 0) {
        v = low;
    } else if (pick == 1) {
        v = high;
    } else if (pick == 2 && !r.low && !r.high) {
        v = current;
    } else if (r.whole) {
        v = static_cast<double>(random.Between(static_cast<std::uint64_t>(std::ceil(low)),
                                               static_cast<std::uint64_t>(std::floor(high))));
    } else {
        v = random.Real(low, high);
    }
    // Typed as the item reads it: a hexadecimal item may want its "0x".
    for (const std::string& text : {NumberText(v, r), "0x" + NumberText(v, r)})
        if (EditRefusal(item, text).empty())
            return text;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RandomValue(const Property& item, Random& random)
{
    if (item.kind() == PropertyKind::Choice && item.optionCount() > 0)
        return item.option(static_cast<int>(random.Below(static_cast<std::size_t>(item.optionCount()))));
    if (item.kind() == PropertyKind::Group)
        return std::nullopt;
    return RandomNumber(item, random);
}

std::uint64_t ProjectSeed(std::uint64_t seed, const std::string& device, int index)
{
    std::uint64_t h = SplitMix(seed);
    for (const char c : device)
        h = SplitMix(h ^ static_cast<unsigned char>(c));
    return SplitMix(h ^ static_cast<std::uint64_t>(index)) % 1000000000000ull;
}

std::optional<std::string> NextNumber(const Property& item, bool up, int steps)
{
    const std::optional<NumberRange> range = RangeOf(item);
    const std::optional<double> now = range ? ReadShown(item.valueText(), range->hex) : std::nullopt;
    if (!now || (!range->whole && *now <= 0))
        return std::nullopt;
    const double factor = std::pow(2.0, steps);
    const double v = range->whole ? *now + (up ? steps : -steps) : up ? *now * factor : *now / factor;
    if (v < 0)
        return std::nullopt;
    const std::string text = NumberText(v, *range);
    if (EditRefusal(item, text).empty())
        return text;
    return std::nullopt;
}
