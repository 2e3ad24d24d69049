// A peripheral-list widget for tests and scripted sessions: holds the lines, check states,
// colours and selection it was given.
#pragma once

#include <string>
#include <vector>

#include "CPeriList.h"

class HeadlessPeriListWidget : public IPeriListWidget {
public:
    struct Line {
        std::string text;
        int check = 0;
        Rgb colour{};
    };
    void clear() override { lines.clear(); sel = -1; ++clears; }
    void append(const std::string& text) override { lines.push_back({text}); }
    void deleteAt(int i) override { lines.erase(lines.begin() + i); }
    void insertAt(int i, const std::string& text) override { lines.insert(lines.begin() + i, {text}); }
    void setCheckState(int i, int state) override { lines[static_cast<std::size_t>(i)].check = state; }
    void setTextColour(int i, Rgb c) override { lines[static_cast<std::size_t>(i)].colour = c; }
    void setSelection(int i) override { sel = i; }
    int selection() const override { return sel; }
    int count() const override { return static_cast<int>(lines.size()); }

    std::vector<Line> lines;
    int sel = -1;
    int clears = 0;
};
