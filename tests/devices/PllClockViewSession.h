// Test helpers of the PLL clock-view tests: a device of a PLL family, current, with the clock view
// open on it and the Clock page selected, the user's picks in the view, and the recorded drawing
// the PLL families share.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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

// The places of the nine controls every PLL family makes; only the PLL output edit differs.
inline void ExpectPllControlPlaces(ClockViewSession& s, const Rect& pllOutEdit)
{
    const std::pair<int, Rect> combos[] = {
        {2000, {350, 520, 450, 540}}, {2001, {350, 320, 450, 340}}, {2002, {350, 220, 450, 240}},
        {2003, {350, 420, 450, 440}}, {2004, {800, 370, 900, 390}}, {2005, {500, 490, 600, 510}},
        {2103, {1000, 435, 1100, 455}},
    };
    for (const auto& [id, rect] : combos)
        EXPECT_EQ(s.combo(id).rect, rect) << id;
    EXPECT_EQ(s.view.edits.at(2008)->rect, (Rect{120, 480, 160, 500}));
    EXPECT_EQ(s.view.edits.at(2006)->rect, pllOutEdit);
    EXPECT_EQ(s.view.combos.size() + s.view.edits.size(), 9u);
}

// What the PLL families' drawings differ in: the note in the HSI box and the three output
// texts, each with whether it is drawn red.
struct PllTreeOutput {
    std::string text;
    bool red;
};
struct PllTreeTexts {
    std::string hsiNote;
    PllTreeOutput mclk, pclk, clko;
};

// The calls DrawClockTree records for a crystal of 8 MHz, step by step.
inline std::vector<std::string> PllTreeDrawing(const PllTreeTexts& t)
{
    auto colour = [](const PllTreeOutput& o) { return o.red ? "setTextColour 255,0,0" : "setTextColour 0,0,0"; };
    return {
        // the chip's edge, then the thin pen
        "setPen 2 0,0,0", "moveTo 200 100", "lineTo 200 900", "setPen 1 0,0,0",
        // crystals and their texts
        "drawBitmap 327 157 500 255,255,255", "drawBitmap 327 157 300 255,255,255", "textOut 120 460 MainOSC",
        "textOut 165 480 MHz", "textOut 120 260 SubOSC", "textOut 120 280 32kHz",
        // oscillator boxes
        "rectangle 220 500 300 560", "textOut 230 510 HSE", "textOut 230 530 8.000MHz",
        "rectangle 220 300 300 360", "textOut 230 310 LSE", "textOut 230 330 (32kHz)",
        "rectangle 220 200 300 260", "textOut 230 210 LSI", "textOut 230 230 (500kHz)",
        "rectangle 220 400 300 460", "textOut 230 410 HSI", "textOut 230 430 " + t.hsiNote,
        // MCLK selector, with its own pen
        "setPen 2 0,0,0", "moveTo 800 220", "lineTo 800 370", "lineTo 880 340", "lineTo 880 250", "lineTo 800 220",
        "textOut 805 240 LSI", "textOut 805 270 LSE", "textOut 805 300 HSI/HSE", "textOut 805 330 PLL",
        "setPen 1 0,0,0",
        // LSI and LSE to it
        "moveTo 300 230", "lineTo 500 230", "lineTo 500 250", "lineTo 800 250",
        "moveTo 300 330", "lineTo 500 330", "lineTo 500 280", "lineTo 800 280",
        // PLL input selector
        "setPen 2 0,0,0", "moveTo 500 400", "lineTo 500 490", "lineTo 580 460", "lineTo 580 430", "lineTo 500 400",
        "textOut 505 420 HSI", "textOut 505 450 HSE", "setPen 1 0,0,0",
        // HSI and HSE to it
        "moveTo 300 430", "lineTo 500 430", "moveTo 300 530", "lineTo 470 530", "lineTo 470 460", "lineTo 500 460",
        // its output to the MCLK selector
        "moveTo 580 445", "lineTo 600 445", "lineTo 600 310", "lineTo 800 310",
        "moveTo 580 445", "lineTo 750 445", "lineTo 750 340", "lineTo 800 340",
        // PLL box
        "rectangle 630 415 730 475", "textOut 640 425 PLL", "textOut 690 445 MHz",
        // MCLK to the buses and the clock output
        "moveTo 880 295", "lineTo 1200 295", "moveTo 990 295", "lineTo 990 370", "lineTo 1200 370",
        "moveTo 990 295", "lineTo 990 445", "lineTo 1200 445",
        // output boxes
        "setTextColour 0,0,0", "setPen 2 0,0,0", "rectangle 1200 280 1320 310", "textOut 1210 285 AHB CLOCK",
        "rectangle 1200 355 1320 385", "textOut 1210 360 APB CLOCK", "rectangle 1200 430 1320 460",
        "textOut 1210 435 CLKO Output",
        // frequencies
        colour(t.mclk), "textOut 1200 310 " + t.mclk.text, colour(t.pclk), "textOut 1200 385 " + t.pclk.text,
        colour(t.clko), "textOut 1200 460 " + t.clko.text,
        // the context's pen back
        "setPen 1 0,0,0",
    };
}

}  // namespace plltest
