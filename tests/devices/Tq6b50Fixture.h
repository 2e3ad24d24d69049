// Test helpers of the TQ6B50x family tests: the sample devices (LQFP 80 with ports A to F,
// LQFP 64 without port E) made the way the database scan makes them, a new project's pin
// choices, the clock set-ups the tests use, and the block and output-list look-ups. The shell
// sequences (select, edit) and the pin helpers are those of the table-driven tests.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TableDrivenFixture.h"
#include "tq6b50/CDev_TQ6B40x.h"
#include "tq6b50/CDev_TQ6B50x.h"
#include "tq6b50/CDev_TQ6E55x.h"
#include "kinds/clock_tq6b50/ClockTq6b50Tables.h"

namespace b50test {

using tdtest::Edit;
using tdtest::Select;
using tdtest::TopLevelNames;
using tdtest::UsePin;
using tdtest::Value;

inline std::string SamplePackage() { return SampleDevInfoDir() + "/dev_TQ6B50x/Package.txt"; }

// The device of that part in the sample database, with its peripheral list built.
inline std::unique_ptr<CDev_TQ6B50x> Device(const std::string& part = "TQ6B502")
{
    for (auto& d : tdtest::LoadDevices(SamplePackage())) {
        if (d->partName == part) {
            d->BuildPeriList();
            d->devFolder = SampleDevInfoDir() + "/dev_TQ6B50x";
            return std::unique_ptr<CDev_TQ6B50x>(dynamic_cast<CDev_TQ6B50x*>(d.release()));
        }
    }
    return nullptr;
}

// The TQ6B40x device of that part in the sample database, with its peripheral list built.
inline std::unique_ptr<CDev_TQ6B40x> Tq6b40Sample(const std::string& part = "TQ6B402")
{
    for (auto& d : tdtest::LoadDevices(SampleDevInfoDir() + "/dev_TQ6B40x/Package.txt")) {
        if (d->partName == part) {
            d->BuildPeriList();
            d->devFolder = SampleDevInfoDir() + "/dev_TQ6B40x";
            return std::unique_ptr<CDev_TQ6B40x>(dynamic_cast<CDev_TQ6B40x*>(d.release()));
        }
    }
    return nullptr;
}

// The TQ6E55x device of that part in the sample database, with its peripheral list built.
inline std::unique_ptr<CDev_TQ6E55x> E55Device(const std::string& part = "TQ6E552")
{
    for (auto& d : tdtest::LoadDevices(SampleDevInfoDir() + "/dev_TQ6E55x/Package.txt")) {
        if (d->partName == part) {
            d->BuildPeriList();
            d->devFolder = SampleDevInfoDir() + "/dev_TQ6E55x";
            return std::unique_ptr<CDev_TQ6E55x>(dynamic_cast<CDev_TQ6E55x*>(d.release()));
        }
    }
    return nullptr;
}

// A TQ6B40x laid out with the pins of a TQ6B50x sample part.
inline std::unique_ptr<CDev_TQ6B40x> Tq6b40Device(const std::string& part = "TQ6B501")
{
    auto source = Device(part);
    auto dev = std::make_unique<CDev_TQ6B40x>();
    dev->SetPackage(part, source->packageType, source->pinCount);
    for (int n = 1; n <= source->pinCount; ++n) {
        dev->Pin(n)->names = source->Pin(n)->names;
        dev->InitPinCaps(n);
    }
    dev->BuildPeriList();
    return dev;
}

// What the start dialog does to the pins of a new project: every port pin on its port
// function, then SWCLK, SWDIO, nRESET and BOOT on the first pins that carry them.
inline void NewProjectPins(CDev_Parent& dev)
{
    for (int n = 1; n <= dev.pinCount; ++n)
        if (dev.GetPinPort(n) != -1)
            dev.Pin(n)->func = 0;
    for (const char* f : {"SWCLK", "SWDIO", "nRESET", "BOOT"})
        if (const int pin = dev.FindPinByFunc(f, 0); pin > 0)
            dev.SelectPinFunc(pin, f);
}

inline void SetClock(Tq6b50Family& f, int id, std::uint32_t value)
{
    CDev_Parent::SetFieldValue(f.ClockBlock(), tq6b50clock::kClockFieldsTq6b50, id, value);
}

// HIRC enabled at its full rate (40 MHz, 32 MHz on TQ6E55x) as MCLK, HCLK = MCLK / 1 and
// PCLK = HCLK / `pclkDivider` code.
inline void RunOnHirc(Tq6b50Family& f, std::uint32_t pclkDivider = 0)
{
    SetClock(f, tq6b50clock::kHircen, 1);
    SetClock(f, tq6b50clock::kHclkdiv, 4);
    SetClock(f, tq6b50clock::kPclkdiv, pclkDivider);
    f.RecalcDerived();
}

inline void Enable(CDev_Parent& dev, const std::string& entry)
{
    const int i = dev.FindPeri(entry);
    ASSERT_GE(i, 0) << entry;
    dev.peris[static_cast<std::size_t>(i)].enabled = true;
}

inline int Blame(const CDev_Parent& dev, const std::string& entry)
{
    const int i = dev.FindPeri(entry);
    return i < 0 ? -2 : dev.peris[static_cast<std::size_t>(i)].errTarget;
}

inline std::vector<std::string> EntryNames(const CDev_Parent& dev)
{
    std::vector<std::string> names;
    for (const peri_pin_struct& p : dev.peris)
        names.push_back(p.name);
    return names;
}

inline std::vector<std::string> FileLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The messages of the output list, without its count line and the indent of each message.
inline std::vector<std::string> Messages(const HeadlessContext& ctx)
{
    std::vector<std::string> m;
    for (std::size_t i = 1; i < ctx.output.lines.size(); ++i)
        m.push_back(ctx.output.lines[i].substr(ctx.output.lines[i].find_first_not_of(' ')));
    return m;
}

// Recomputes and generates the project of `dev` into `dir`; returns Peri.c.
inline std::string GeneratePeri(CDev_Parent& dev, const TempDir& dir)
{
    dev.RecalcDerived();
    EXPECT_TRUE(dev.GenerateCode(&dev, dir.path()));
    return ReadFileBytes(dir.path() + "/Source/Main/Peri.c");
}

// The part of Peri.c from the head of function `name` up to the next function's separator
// line (the function and the handler written after it); empty when there is no such function.
inline std::string Section(const std::string& peri, const std::string& name)
{
    const std::size_t at = peri.find("void " + name + "(void)\n{\n");
    if (at == std::string::npos)
        return {};
    const std::size_t end = peri.find("//------", at);
    return peri.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

inline std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tq6b50/" + name;
}

inline std::string GoldenE55(const std::string& name)
{
    return TestsDir() + "/devices/golden/tq6e55/" + name;
}

inline std::string GeneratedFile(const TempDir& dir, const std::string& name)
{
    return dir.path() + "/Source/Main/" + name;
}

// Function `name` of a project generated from `dev`, with the handler written after it.
inline std::string GeneratedFunction(CDev_Parent& dev, const std::string& name)
{
    TempDir dir;
    return Section(GeneratePeri(dev, dir), name);
}

// The colour in force where a recorded drawing draws a text ending in `text`, "" when it draws
// none.
inline std::string ColourOf(const std::vector<std::string>& calls, const std::string& text)
{
    std::string colour = "0,0,0";
    for (const std::string& c : calls) {
        if (c.rfind("setTextColour ", 0) == 0)
            colour = c.substr(14);
        else if (c.rfind("textOut ", 0) == 0 && c.size() >= text.size() &&
                 c.compare(c.size() - text.size(), text.size(), text) == 0)
            return colour;
    }
    return "";
}

}  // namespace b50test
