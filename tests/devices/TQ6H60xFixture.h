// Test helpers of the TQ6H60x family tests: its two sample devices (TQ6H606 with every port,
// TQ6H604 without ports C and F) made the way the database scan makes them, and a headless
// session on one of them that selects entries and edits their pages as the shell does.
#pragma once

#include <memory>
#include <string>

#include "TableDrivenFixture.h"
#include "tq6b50/CDev_TQ6H60x.h"
#include "tq6b50/TQ6H60x_ClockTables.h"

namespace h60test {

// A device of the sample database by part name, with its peripheral list built.
inline std::unique_ptr<CDev_TQ6H60x> SampleDevice(const std::string& part = "TQ6H606")
{
    const std::string folder = SampleDevInfoDir() + "/dev_TQ6H60x";
    for (auto& dev : tdtest::LoadDevices(folder + "/Package.txt")) {
        if (dev->partName != part)
            continue;
        dev->devFolder = folder;
        dev->BuildPeriList();
        return std::unique_ptr<CDev_TQ6H60x>(dynamic_cast<CDev_TQ6H60x*>(dev.release()));
    }
    return nullptr;
}

inline void SetClock(CDev_TQ6H60x& dev, int id, std::uint32_t value)
{
    CDev_Parent::SetFieldValue(dev.ClockBlock(), tq6h60::kClockFields, id, value);
}

// A sample device in a headless program context, driven through its pages.
struct Session {
    explicit Session(const std::string& part = "TQ6H606") : dev(SampleDevice(part)) { MakeCurrentDevice(*dev); }
    ~Session() { g_nSelPeri = 0; }

    // The shell's selection sequence; false when the list has no such entry.
    bool Select(const std::string& entry)
    {
        if (dev->FindPeri(entry) < 0)
            return false;
        tdtest::Select(*dev, ctx.grid, entry);
        return true;
    }
    bool Edit(const std::string& group, const std::string& item, const std::string& value)
    {
        return tdtest::Edit(*dev, ctx.grid, group, item, value);
    }
    // Selects the entry and applies the edits, each {group, item, value}; false at the first that fails.
    bool Configure(const std::string& entry, std::initializer_list<std::array<const char*, 3>> edits)
    {
        if (!Select(entry))
            return false;
        for (const auto& e : edits)
            if (!Edit(e[0], e[1], e[2]))
                return false;
        return true;
    }
    std::string Value(const std::string& group, const std::string& item) const
    {
        return tdtest::Value(ctx.grid, group, item);
    }
    void Enable(const std::string& entry)
    {
        const int index = dev->FindPeri(entry);
        ASSERT_GE(index, 0) << entry;
        dev->peris[static_cast<std::size_t>(index)].enabled = true;
    }
    RegImage& Block(const std::string& id, int instance = 0) { return *dev->Block(id, instance); }
    int Blame(const std::string& entry) const
    {
        const int index = dev->FindPeri(entry);
        return index < 0 ? -2 : dev->peris[static_cast<std::size_t>(index)].errTarget;
    }
    // The check messages without the count line, as the output pane lists them.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> lines(ctx.output.lines.begin() + (ctx.output.lines.empty() ? 0 : 1),
                                       ctx.output.lines.end());
        for (std::string& line : lines)
            line.erase(0, line.find_first_not_of(' '));
        return lines;
    }

    HeadlessContext ctx;
    std::unique_ptr<CDev_TQ6H60x> dev;
};

}  // namespace h60test
