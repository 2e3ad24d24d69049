// TzFamily: the clock records of the project data file: one line per ClockItem (its key and its
// 16 bytes in hexadecimal) in key order, then the 'c' line of the clock fields. A damaged item
// line changes nothing; a 'c' line stores its numbers up to the first one it cannot read (a
// frequency that is no number, negative or beyond any clock) and the fields after it keep their
// values. Choices beyond their lists are held to them.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "TextUtil.h"
#include "register_style/TzFamily.h"

namespace {

constexpr char kItemKeys[] = "01234567~!@#";
constexpr std::size_t kMaxClockLine = 510;
constexpr std::size_t kItemBytes = sizeof(ClockItem);
// Beyond any clock of these devices; it also keeps a saved 'c' line within kMaxClockLine.
constexpr double kMaxClockHz = 1e9;

// A frequency of the clock line as a save writes it ("%lf", six decimals, a sign kept): what is
// read is what the next save writes, so that saving an unchanged project changes nothing.
double AsWritten(double hz) { return std::round(hz * 1e6) / 1e6; }

// The first line of at most `maxLength` characters whose first character is `key`.
bool FindLine(std::FILE* file, char key, std::size_t maxLength, std::string& line)
{
    std::rewind(file);
    while (ReadLine(file, line))
        if (!line.empty() && line[0] == key && line.size() <= maxLength)
            return true;
    return false;
}

// The 16 bytes after "k "; false unless all 32 digits are there.
bool DecodeItem(const std::string& line, ClockItem& item)
{
    unsigned char bytes[kItemBytes];
    for (std::size_t i = 0; i < kItemBytes; ++i) {
        const std::size_t at = 2 + 2 * i;
        const int hi = at + 1 < line.size() ? HexDigitValue(line[at]) : -1;
        const int lo = at + 1 < line.size() ? HexDigitValue(line[at + 1]) : -1;
        if (hi < 0 || lo < 0)
            return false;
        bytes[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    std::memcpy(&item, bytes, kItemBytes);
    return true;
}

// One number of the 'c' line: a whole int, or a frequency from 0 to kMaxClockHz.
struct ClockField {
    int* whole;
    double* hz;
};

bool ReadField(const std::string& token, const ClockField& field)
{
    if (field.whole) {
        std::size_t used = 0;
        int value = 0;
        if (!ScanDecimalInt(token, value, &used) || used != token.size())
            return false;
        *field.whole = value;
        return true;
    }
    double value = 0;
    if (!ScanDouble(token, value) || value < 0 || value > kMaxClockHz)
        return false;
    value = AsWritten(value);
    *field.hz = value;
    return true;
}

}  // namespace

bool TzFamily::SaveClockRecords(FamilyFrame& family, std::FILE* file)
{
    TzFamily& tz = HostOf<TzFamily>(family);
    for (const char* key = kItemKeys; *key; ++key)
        for (const TzClockItemDesc& row : tz.clock_.items)
            if (row.key == *key)
                tz.WriteByteRecord(file, tz.Item(row.clock), static_cast<int>(kItemBytes), row.key);
    std::string line =
        tz.HasPll() ? Sprintf("%c %d %d %d %d %d %lf %lf %lf", 'c', tz.oscEnables, tz.pllInput, tz.pllM, tz.pllN,
                              tz.mclkSel, tz.xinHz, tz.pllHz, tz.mclkHz)
                    : Sprintf("%c %d %d %lf %lf", 'c', tz.oscEnables, tz.mclkSel, tz.xinHz, tz.mclkHz);
    // Where the PLL output asked for differs from the achieved one, or was typed: the request
    // (negative for one never typed) and the achieved output again, which older readers pass
    // over; a build that changed the achieved output on the line without them leaves the two
    // different, and its value is then the request.
    const double request = tz.PllRequest();
    if (tz.HasPll() && (request != tz.pllHz || tz.PllRequestTyped()))
        line += Sprintf(" %lf %lf", tz.PllRequestTyped() ? request : -request, tz.pllHz);
    line += '\n';
    return std::fputs(line.c_str(), file) >= 0;
}

bool TzFamily::LoadClockRecords(FamilyFrame& family, std::FILE* file)
{
    TzFamily& tz = HostOf<TzFamily>(family);
    std::string line;
    for (const TzClockItemDesc& row : tz.clock_.items) {
        ClockItem item{};
        if (FindLine(file, row.key, std::string::npos, line) && DecodeItem(line, item))
            *tz.Item(row.clock) = item;
    }
    if (FindLine(file, 'c', kMaxClockLine, line))
        tz.ReadClockLine(line);
    tz.HoldClockChoices();
    return true;
}

void TzFamily::ReadClockLine(const std::string& line)
{
    const std::vector<ClockField> fields =
        HasPll() ? std::vector<ClockField>{{&oscEnables, nullptr}, {&pllInput, nullptr}, {&pllM, nullptr},
                                           {&pllN, nullptr},       {&mclkSel, nullptr},  {nullptr, &xinHz},
                                           {nullptr, &pllHz},      {nullptr, &mclkHz}}
                 : std::vector<ClockField>{{&oscEnables, nullptr}, {&mclkSel, nullptr}, {nullptr, &xinHz},
                                           {nullptr, &mclkHz}};
    const std::vector<std::string> tokens = Tokenize(std::string_view(line).substr(1), " \t");
    std::size_t read = 0;
    while (read < fields.size() && read < tokens.size() && ReadField(tokens[read], fields[read]))
        ++read;
    if (!HasPll() || read != fields.size())
        return;
    // The PLL output asked for, where the achieved output after it is the one the line holds
    // (negative: one never typed, -0 an untyped 0); else the achieved output, as a request never
    // typed: with the sign bit set, also where the line holds the output as -0.
    double request = 0, achieved = 0;
    pllRequestHz = -std::fabs(pllHz);
    pllFittedHz = pllHz;
    if (tokens.size() >= read + 2 && ScanDouble(tokens[read], request) && ScanDouble(tokens[read + 1], achieved) &&
        std::fabs(request) <= kMaxClockHz && AsWritten(achieved) == pllHz)
        pllRequestHz = AsWritten(request);
    // In a file written before the typed marks, a request without the sign's mark that is the
    // family's default, or that default as such a build held it to the PLL's range (72 MHz kept
    // as 48 on TZ73D2072), is one nobody typed.
    const double reset = clock_.resetPllHz;
    if (!FileMarksTyped() && !std::signbit(pllRequestHz) &&
        (pllRequestHz == reset || pllRequestHz == std::clamp(reset, kPllMinHz, clock_.pll.maxHz)))
        pllRequestHz = -pllRequestHz;
}
