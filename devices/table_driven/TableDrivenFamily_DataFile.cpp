// TableDrivenFamily: the clock records of the project data file (the family clock items, the
// base clock items, the clock line and the clock settings block).
#include <cstdio>

#include "TextUtil.h"
#include "table_driven/TableDrivenFamily.h"

namespace {

// Keys of the first seven base clock items, which these families only carry through the file.
constexpr char kBaseItemKeys[7] = {'~', '!', '@', '#', '$', '%', '^'};
constexpr char kClockKey = 'k';
constexpr int kClockLineFirst = kActLsi;  // LSI, HSI, HSE, LSE, spare, PLL, MCLK, HCLK, PCLK
constexpr int kClockLineCount = 9;

// The first "c " line: up to nine frequencies; a value it does not supply stays as it is.
void ReadClockLine(std::FILE* f, double* values)
{
    std::rewind(f);
    std::string line;
    while (ReadLine(f, line)) {
        if (line.size() < 2 || line[0] != 'c' || line[1] != ' ')
            continue;
        const std::vector<std::string> tokens = Tokenize(std::string_view(line).substr(1), " \t");
        for (std::size_t i = 0; i < tokens.size() && i < kClockLineCount; ++i)
            if (!ScanDouble(tokens[i], values[i]))
                break;
        return;
    }
}

}  // namespace

bool TableDrivenFamily::SaveClockRecords(FamilyFrame& family, std::FILE* f)
{
    TableDrivenFamily& td = HostOf<TableDrivenFamily>(family);
    for (const TdItemKey& k : td.desc_.itemKeys)
        td.WriteByteRecord(f, &td.clockItems[static_cast<std::size_t>(k.item)], sizeof(ClockItem), k.key);
    for (int i = 0; i < 7; ++i)
        td.WriteByteRecord(f, &td.CDev_Parent::clockItems[i], sizeof(ClockItem), kBaseItemKeys[i]);

    std::string line = "c";
    for (int i = 0; i < kClockLineCount; ++i)
        line += Sprintf(" %lf", td.freq[kClockLineFirst + i]);
    line += "\n";
    std::fputs(line.c_str(), f);

    td.WriteRegImage(f, td.clock, kClockKey, 0);
    return true;
}

bool TableDrivenFamily::LoadClockRecords(FamilyFrame& family, std::FILE* f)
{
    TableDrivenFamily& td = HostOf<TableDrivenFamily>(family);
    for (const TdItemKey& k : td.desc_.itemKeys)
        td.ReadByteRecord(f, &td.clockItems[static_cast<std::size_t>(k.item)], sizeof(ClockItem), k.key);
    for (int i = 0; i < 7; ++i)
        td.ReadByteRecord(f, &td.CDev_Parent::clockItems[i], sizeof(ClockItem), kBaseItemKeys[i]);
    ReadClockLine(f, &td.freq[kClockLineFirst]);
    td.ReadRegImage(f, td.clock, kClockKey, 0);
    return true;
}
