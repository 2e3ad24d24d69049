// FamilyFrame: the project data file. The family's record steps run in order over the file:
// saved through the atomic writer, read back each from the whole file (first matching line). A
// file that cannot be read is reported and never overwritten (ProjectDataFile).
#include <cstdio>

#include "ProjectDataFile.h"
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
    for (const RecordStep& step : desc_.records)
        if (step.load)
            step.load(*this, f);
    return true;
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
