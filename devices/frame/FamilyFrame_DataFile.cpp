// FamilyFrame: the project data file. The family's record steps run in order over the file:
// saved through the atomic writer, read back each from the whole file (first matching line). A
// file that cannot be read is reported and never overwritten (ProjectDataFile).
#include <cstdio>
#include <cstring>
#include <string_view>

#include "ProjectDataFile.h"
#include "TextUtil.h"
#include "frame/FamilyFrame.h"

bool FamilyFrame::SaveDeviceSettings()
{
    // A family that keeps no records leaves the file alone.
    if (desc_.records.empty())
        return true;
    // Written beside the old file and renamed over it, so a failed save keeps the old project.
    ProjectDataSave writer(Context().projectFile);
    std::FILE* f = writer.file();
    if (!f)
        return false;
    // The marks first: a file cut short keeps the line that says it has them.
    SaveTypedMarks(f);
    for (const RecordStep& step : desc_.records)
        if (step.save)
            step.save(*this, f);
    return writer.commit();
}

bool FamilyFrame::LoadDeviceSettings()
{
    if (desc_.records.empty())
        return true;
    const ProjectDataLoad load(Context().projectFile);
    std::FILE* f = load.file();
    if (!f)
        return false;
    // A file written before the marks is read by what it changed: what each value asked before.
    fileMarksTyped_ = LoadTypedMarks(f);
    const std::map<std::string, double> before = fileMarksTyped_ ? std::map<std::string, double>{} : AskedValues();
    for (const RecordStep& step : desc_.records)
        if (step.load)
            step.load(*this, f);
    if (!fileMarksTyped_)
        MarkChangedValues(before);
    fileMarksTyped_ = true;
    return true;
}

// The typed marks: a line that says the file keeps them, then one line a mark. Older builds pass
// over lines of this first character (ProjectDataFile's check of what a file lacks does too, in
// a file without that line).
namespace {
constexpr const char* kTypedRecord = ">typed";
}

void FamilyFrame::SaveTypedMarks(std::FILE* file) const
{
    std::string text = std::string(kTypedRecord) + "\n";
    for (const std::string& key : typed_)
        text += std::string(kTypedRecord) + " " + key + "\n";
    std::fputs(text.c_str(), file);
}

bool FamilyFrame::LoadTypedMarks(std::FILE* file)
{
    typed_.clear();
    bool kept = false;
    const auto take = [&](std::string_view line) {
        if (!line.starts_with(kTypedRecord))
            return;
        const std::string_view rest = line.substr(std::strlen(kTypedRecord));
        if (rest.empty()) {
            kept = true;
            return;
        }
        if (rest[0] != ' ')
            return;
        // "<entry>|<group>|<item>": a mark of an item the device declares, spelt as it declares it.
        const std::string_view key = rest.substr(1);
        const std::size_t bar1 = key.find('|'), bar2 = bar1 == key.npos ? key.npos : key.find('|', bar1 + 1);
        if (bar2 == key.npos)
            return;
        const std::string mark = TypedKey(FindPage(std::string(key.substr(0, bar1))),
                                          std::string(key.substr(bar1 + 1, bar2 - bar1 - 1)),
                                          std::string(key.substr(bar2 + 1)));
        if (!mark.empty()) {
            typed_.insert(mark);
            NoteReadRecord(file, kTypedRecord);
        }
    };
    if (const auto lines = LoadedLines(file, '>')) {
        for (const std::string_view line : *lines)
            take(line);
    } else {
        std::rewind(file);
        std::string line;
        while (ReadLine(file, line))
            take(line);
    }
    return kept;
}

std::map<std::string, double> FamilyFrame::AskedValues()
{
    std::map<std::string, double> asked;
    for (const std::string& entry : PageEntries()) {
        const PageOf page = FindPage(entry);
        if (!page)
            continue;
        const ItemPlace place = PlaceOf(page);
        for (const ItemSpec& decl : SpecsOf(page))
            if (IsJudged(decl.quantity) && decl.item)
                if (const std::optional<Asked> a = AskedOf(decl, place))
                    asked[TypedKey(page, decl.group ? decl.group : "", decl.item)] = a->value;
    }
    return asked;
}

void FamilyFrame::MarkChangedValues(const std::map<std::string, double>& before)
{
    for (const std::string& entry : PageEntries()) {
        const PageOf page = FindPage(entry);
        if (!page)
            continue;
        const ItemPlace place = PlaceOf(page);
        for (const ItemSpec& decl : SpecsOf(page)) {
            if (!IsJudged(decl.quantity) || !decl.item)
                continue;
            const std::optional<Asked> asked = AskedOf(decl, place);
            const std::string key = TypedKey(page, decl.group ? decl.group : "", decl.item);
            const auto was = before.find(key);
            if (!asked || (was != before.end() && was->second == asked->value))
                continue;
            // A request such a file kept as never typed (its sign) stays so.
            if (!asked->typed ||
                (!decl.asked && decl.request.request >= 0 && place.block && !RequestTyped(*place.block, decl.request)))
                continue;
            typed_.insert(key);
        }
    }
}

bool SaveBlockRecords(FamilyFrame& family, std::FILE* file)
{
    for (FamilyFrame::Slot& slot : family.Slots())
        if (slot.blockSpec->key)
            for (int i = 0; i < slot.blockSpec->count; ++i)
                family.WriteRegImage(file, family.BlocksOf(slot)[static_cast<std::size_t>(i)], slot.blockSpec->key, i);
    return true;
}

bool LoadBlockRecords(FamilyFrame& family, std::FILE* file)
{
    for (FamilyFrame::Slot& slot : family.Slots())
        if (slot.blockSpec->key)
            for (int i = 0; i < slot.blockSpec->count; ++i)
                family.ReadRegImage(file, family.BlocksOf(slot)[static_cast<std::size_t>(i)], slot.blockSpec->key, i);
    return true;
}

bool SaveProjectPathRecords(FamilyFrame& f, std::FILE* file) { return f.WriteProjectPaths(file); }
bool LoadProjectPathRecords(FamilyFrame& f, std::FILE* file) { return f.ReadProjectPaths(file); }
bool SavePeriEnableRecords(FamilyFrame& f, std::FILE* file) { return f.WritePeriEnables(file); }
bool LoadPeriEnableRecords(FamilyFrame& f, std::FILE* file) { return f.ReadPeriEnables(file); }
bool SavePinRecords(FamilyFrame& f, std::FILE* file) { return f.WritePinLines(file); }
bool LoadPinRecords(FamilyFrame& f, std::FILE* file) { return f.ReadPinLines(file); }
