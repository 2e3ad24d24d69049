// Test helper of the PLL clock-view tests: a device of a PLL family, current, with the clock view
// open on it and the Clock page selected, and the user's picks in the view.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "ClockView.h"
#include "PllFixture.h"
#include "ShellSequences.h"
#include "headless/Headless.h"

namespace plltest {

struct ClockViewSession {
    // `current`: the device is the shell's current device, so a view change reruns its page.
    explicit ClockViewSession(std::unique_ptr<CDev_Parent> device, bool current = true) : dev(std::move(device))
    {
        if (current)
            MakeCurrentDevice(*dev);
        g_pClockView = &view;
        g_nSelPeri = dev->FindPeri("Clock");
        dev->RecalcDerived();
        dev->CreateClockControls(&view);
    }
    ~ClockViewSession()
    {
        g_pClockView = nullptr;
        g_nSelPeri = 0;
    }

    PllFamily& pll() { return Pll(*dev); }
    HeadlessCombo& combo(int id) { return *view.combos.at(id); }
    std::string shown(int id) { return combo(id).sel < 0 ? "" : combo(id).text(combo(id).sel); }
    // The user picks an entry of a combo box (the list still open).
    void Choose(int id, const std::string& text)
    {
        HeadlessCombo& c = combo(id);
        const auto at = std::find(c.items.begin(), c.items.end(), text);
        ASSERT_NE(at, c.items.end()) << id << " " << text;
        c.setSelection(static_cast<int>(at - c.items.begin()));
    }
    // The user picks an entry of a combo box and closes its list.
    void Pick(int id, const std::string& text)
    {
        Choose(id, text);
        ShellSequences::ClockViewChanged(&view);
    }
    // A shell sequence that recomputes, and so shows the clock in the view.
    void Recompute() { ShellSequences::PeripheralSelected(); }

    HeadlessContext ctx;
    std::unique_ptr<CDev_Parent> dev;
    HeadlessClockView view;
};

}  // namespace plltest
