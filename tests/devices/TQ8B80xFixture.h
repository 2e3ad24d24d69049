// Test helpers of the TQ8B80x family tests: the sample devices (TQ8B807 and TQ8B859 with ports
// A to F, TQ8B804 without port F) made the way the database scan makes them, and a headless
// session on one of them that selects entries and edits their pages as the shell does.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "TableDrivenFixture.h"
#include "register_style/CDev_TQ8B80x.h"
#include "register_style/Tq8b80ClockTables.h"

namespace tq8b80test {

inline std::string SampleFolder() { return SampleDevInfoDir() + "/dev_TQ8B80x"; }

// A device of the sample database by part name, with its peripheral list built.
inline std::unique_ptr<CDev_TQ8B80x> SampleDevice(const std::string& part = "TQ8B807")
{
    for (auto& dev : tdtest::LoadDevices(SampleFolder() + "/Package.txt")) {
        if (dev->partName != part)
            continue;
        dev->devFolder = SampleFolder();
        dev->BuildPeriList();
        return std::unique_ptr<CDev_TQ8B80x>(dynamic_cast<CDev_TQ8B80x*>(dev.release()));
    }
    return nullptr;
}

inline void SetClock(CDev_TQ8B80x& dev, int id, std::uint32_t value)
{
    CDev_Parent::SetFieldValue(dev.ClockBlock(), tq8b80::kClockFields, id, value);
}

// The page group of pin n: "#%-3d : %s" with the pin's names.
inline std::string PinGroup(const CDev_Parent& dev, int n)
{
    return Sprintf("#%-3d : %s", n, dev.Pin(n)->names);
}

// A sample device in a headless program context, driven through its pages.
struct Session {
    explicit Session(const std::string& part = "TQ8B807") : dev(SampleDevice(part)) { MakeCurrentDevice(*dev); }
    ~Session() { g_nSelPeri = 0; }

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
    bool Configure(const std::string& entry, std::initializer_list<std::array<std::string, 3>> edits)
    {
        if (!Select(entry))
            return false;
        for (const auto& e : edits)
            if (!Edit(e[0], e[1], e[2]))
                return false;
        return true;
    }
    // Edits the GPIO page group of the first pin that carries `function`.
    bool EditPin(const std::string& function, const std::string& item, const std::string& value)
    {
        const int n = dev->FindPinByFunc(function, 0);
        return n > 0 && Edit(PinGroup(*dev, n), item, value);
    }
    std::string Value(const std::string& group, const std::string& item) const
    {
        return tdtest::Value(ctx.grid, group, item);
    }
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
    std::unique_ptr<CDev_TQ8B80x> dev;
};

}  // namespace tq8b80test
