// TableDrivenFamily: the family records of the project data file (base records, clock items,
// the clock line and one settings-block record per block).
#include <cstdio>

#include "AppContext.h"
#include "ProjectDataFile.h"
#include "TableDrivenFamily.h"
#include "TextUtil.h"

namespace {

// Keys of the first seven base clock items, which these families only carry through the file.
constexpr char kBaseItemKeys[7] = {'~', '!', '@', '#', '$', '%', '^'};
constexpr char kClockKey = 'k';
constexpr int kClockLineFirst = kActLsi;  // LSI, HSI, HSE, LSE, spare, PLL, MCLK, HCLK, PCLK
constexpr int kClockLineCount = 9;

}  // namespace

bool TableDrivenFamily::SaveDeviceSettings()
{
    // Written beside the old file and renamed over it, so a failed save keeps the old project.
    ProjectDataSave writer(g_szVdaPath);
    std::FILE* f = writer.file();
    if (!f)
        return false;
    dev_.WriteProjectPaths(f);
    dev_.WritePeriEnables(f);
    dev_.WritePinLines(f);
    for (const TdItemKey& k : desc_.itemKeys)
        dev_.WriteByteRecord(f, &clockItems[static_cast<std::size_t>(k.item)], sizeof(ClockItem), k.key);
    for (int i = 0; i < 7; ++i)
        dev_.WriteByteRecord(f, &dev_.clockItems[i], sizeof(ClockItem), kBaseItemKeys[i]);

    std::string line = "c";
    for (int i = 0; i < kClockLineCount; ++i)
        line += Sprintf(" %lf", freq[kClockLineFirst + i]);
    line += "\n";
    std::fputs(line.c_str(), f);

    dev_.WriteRegImage(f, clock, kClockKey, 0);
    for (Slot& slot : slots_)
        for (int i = 0; i < slot.block->count; ++i)
            dev_.WriteRegImage(f, slot.blocks[static_cast<std::size_t>(i)], slot.block->key, i);
    return writer.commit();
}

namespace {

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

bool TableDrivenFamily::LoadDeviceSettings()
{
    const ProjectDataLoad load(g_szVdaPath);
    std::FILE* f = load.file();
    if (!f)
        return false;
    dev_.ReadProjectPaths(f);
    dev_.ReadPeriEnables(f);
    dev_.ReadPinLines(f);
    for (const TdItemKey& k : desc_.itemKeys)
        dev_.ReadByteRecord(f, &clockItems[static_cast<std::size_t>(k.item)], sizeof(ClockItem), k.key);
    for (int i = 0; i < 7; ++i)
        dev_.ReadByteRecord(f, &dev_.clockItems[i], sizeof(ClockItem), kBaseItemKeys[i]);
    ReadClockLine(f, &freq[kClockLineFirst]);
    dev_.ReadRegImage(f, clock, kClockKey, 0);
    for (Slot& slot : slots_)
        for (int i = 0; i < slot.block->count; ++i)
            dev_.ReadRegImage(f, slot.blocks[static_cast<std::size_t>(i)], slot.block->key, i);
    return true;
}
