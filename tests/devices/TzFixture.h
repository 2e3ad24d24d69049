// Test helpers of the TZ family tests: the three sample devices made the way the database scan
// makes them, the TZ frame of a device, blocks and entries, pin choices, and the project data
// file written to a temporary folder.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TableDrivenFixture.h"
#include "register_style/CDev_TZ70D4472.h"
#include "register_style/CDev_TZ73D2072.h"
#include "register_style/CDev_TZ73D6136.h"
#include "register_style/TzFamily.h"

namespace tztest {

struct Sample {
    const char* folder;
    const char* family;
};

inline constexpr Sample k6136{"dev_TZ73Dx136", "TZ73Dx136"};
inline constexpr Sample k2072{"dev_TZ73Dx072", "TZ73Dx072"};
inline constexpr Sample k4472{"dev_TZ70D4x72", "TZ70D4x72"};
inline constexpr Sample kAllSamples[] = {k6136, k2072, k4472};

// The sample device of that family, peripheral list built.
inline std::unique_ptr<CDev_Parent> SampleTz(const Sample& sample)
{
    return tdtest::SampleDevice(sample.folder, sample.family);
}

inline TzFamily& Tz(CDev_Parent& dev)
{
    return dynamic_cast<TzFamily&>(dev);
}

inline ClockItem& ItemOf(CDev_Parent& dev, TzClock clock)
{
    ClockItem* item = Tz(dev).Item(clock);
    EXPECT_NE(item, nullptr) << clock;
    static ClockItem none{};
    return item ? *item : none;
}

inline RegImage& BlockOf(CDev_Parent& dev, const std::string& id, int instance = 0)
{
    RegImage* block = Tz(dev).Block(id, instance);
    EXPECT_NE(block, nullptr) << id << instance;
    static RegImage none{};
    return block ? *block : none;
}

inline void Enable(CDev_Parent& dev, const std::string& entry)
{
    const int i = dev.FindPeri(entry);
    ASSERT_GE(i, 0) << entry;
    dev.peris[static_cast<std::size_t>(i)].enabled = true;
}

inline int BlameOf(const CDev_Parent& dev, const std::string& entry)
{
    return dev.peris[static_cast<std::size_t>(dev.FindPeri(entry))].errTarget;
}

inline std::vector<std::string> EntryNames(const CDev_Parent& dev)
{
    std::vector<std::string> names;
    for (const peri_pin_struct& p : dev.peris)
        names.push_back(p.name);
    return names;
}

// The check messages after the count line, without their four leading blanks.
inline std::vector<std::string> Messages(const HeadlessContext& ctx)
{
    std::vector<std::string> out;
    for (std::size_t i = 1; i < ctx.output.lines.size(); ++i)
        out.push_back(ctx.output.lines[i].substr(4));
    return out;
}

// The project data file of `dev`, saved to and read from `dir`.
class DataFile {
public:
    DataFile(const TempDir& dir, CDev_Parent& dev) : dev_(dev)
    {
        files_.projectFile = dir / "p.vda";
        dev.SetContext(&files_);
    }
    ~DataFile() { dev_.SetContext(nullptr); }

    const std::string& path() const { return files_.projectFile; }
    FamilyContext& context() { return files_; }
    std::string text() const { return ReadFileBytes(files_.projectFile); }
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        std::istringstream in(text());
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }
    // The first line that begins with `prefix`, "" when none.
    std::string line(const std::string& prefix) const
    {
        for (const std::string& l : lines())
            if (l.rfind(prefix, 0) == 0)
                return l;
        return {};
    }

private:
    CDev_Parent& dev_;
    FamilyContext files_;
};

}  // namespace tztest
